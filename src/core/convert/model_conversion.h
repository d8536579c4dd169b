#pragma once
// The conversion of an older codeplug into the newer layouts: a codeplug of
// type 48 or 49 becomes the type-145 codeplug of the model chosen in the
// converter ("Kestra Vanta" or "Kestra Orrin"), by way of the 2048-byte
// layout C of type 113.
//
// Every conversion works on copies: the codeplug handed in is never changed,
// and a failed conversion yields no codeplug at all.
#include <memory>
#include <string>
#include <string_view>

#include "codeplug/codeplug.h"
#include "app/operator.h"

namespace kpps {

// The converter modes of the Tools menu, by their numbers.
enum class ConverterMode { Vanta = 2, Orrin = 3, Disable = 4 };

inline constexpr int kConvertedType = 145;  // the type of every converted codeplug
inline constexpr int kLayoutCType = 113;    // the way there
inline constexpr int kErrorInvalidConverterBase = Result::InvalidRemodulatorFile;

struct ConversionResult {
  int result = Result::Stopped;        // Result::Ok, or a negative result code
  MessageArgs args;                    // for the message of the result code
  std::unique_ptr<Codeplug> codeplug;  // the converted codeplug when result is Result::Ok
  // The texts of the side files the conversion leaves ("~writeBeforeCP.bak":
  // the source encoded in its own type; "~writeAfterCP.bak": that file
  // filled to 128 records); empty where the conversion did not need one.
  std::string beforeBackup, afterBackup;
};

// Whether the converter menu is offered for a codeplug of the type.
bool isConvertibleType(int pagerType);

// The converting save: `source` (type 48, 49, 113 or 117, as the editor
// holds it) converted for the model of `mode` into a type-145 codeplug,
// decoded as a load of the result would decode it. The prompts and the
// settings of the Code pages are those of the source's store. Fails with
// the frequency check's result (-104, -36), -119 for a source type the
// converter does not take, -30 for a source that is no codeplug.
ConversionResult convertToModel(const Codeplug& source, ConverterMode mode);

// The one-file conversion of the engineer tools: the codeplug file text of
// a type-48, 49, 113 or 117 codeplug (read strictly first) converted to the
// 2048-byte layout C form of type 113 with its decoder tables. Fails with
// -30 for a text that is no such codeplug file, -36 when its frequency
// cannot be synthesised.
ConversionResult convertFileToLayoutC(std::string_view fileText);

}  // namespace kpps
