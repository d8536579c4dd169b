#pragma once
// What every encoding step works on: the codeplug, a bounded writer of its
// image through the offset map, and a few facts about the image's type.
// The steps shared by the encoders of the older and the newer layouts are
// declared here in the order the encoders run them.
#include <initializer_list>
#include <string>
#include <string_view>

#include "codeplug/codeplug.h"
#include "codeplug/field_writer.h"

namespace kpps {

// The contrast byte of an unprogrammed pager.
inline constexpr Byte kUnprogrammedContrast = 0x7C;

// Where the encoded image goes: a file save also clears the layout H area
// that only the pager fills.
enum class EncodeTarget { File, Pager };

struct EncodeContext {
  EncodeContext(Codeplug& codeplug, EncodeTarget target)
      : codeplug(codeplug),
        out(codeplug.image, codeplug.offsets),
        store(codeplug.store),
        type(codeplug.image.pagerType()),
        layout(codeplug.offsets.layout().value_or(Layout::A)),
        target(target) {}

  Codeplug& codeplug;
  FieldWriter out;
  SettingsStore& store;
  int type;
  Layout layout;
  EncodeTarget target;

  int get(Setting s) const { return store.get(s); }
  bool flag(Setting s) const { return store.get(s) != 0; }
  const std::string& text(Setting s) const { return store.text(s); }

  bool isType(std::initializer_list<int> types) const {
    for (int t : types)
      if (t == type) return true;
    return false;
  }
  bool inSet(TypeSet set) const { return inTypeSet(type, set); }
  // By the type, as the type sets are, whatever offset map is loaded.
  bool isLayout(Layout l) const { return layoutOf(type) == l; }
  bool layoutBOrC() const { return hasLayoutBOrC(type); }
  bool anyFirmware(FirmwareSet set) const { return codeplug.pager.firmwareFlags.hasAny(set); }
  int mainType() const;  // T of the main synthesiser record
  int mainSide() const;  // injection side of the main record
  bool byteForBytePrompts() const { return !flag(Setting::packedPrompts); }
  bool versionMajor9() const { return flag(Setting::versionMajor9); }
};

// A code with four consecutive blanks, or with no text at all, is no code.
bool encodesAsBlank(std::string_view codeText);
// The decimal number in a text (a leading minus allowed); 0 for a text that
// is not a number.
int numberOfText(std::string_view text);
// Y/N letters as four bits, slot a the lowest; any letter but "Y" is clear.
unsigned yesNoBits(std::string_view letters);
// The function code of letter `slot` (0-3) of a function text.
int functionCodeAt(std::string_view letters, int slot);

// Shared steps, named after what they write.
void writeHeader(EncodeContext& ctx, bool writeType, char modelClass);
void writePassword(EncodeContext& ctx, Field field, Setting setting);
void writeVersionEndCharAndBattery(EncodeContext& ctx);
void writeIdentity(EncodeContext& ctx);                 // download password, serial number, ICN
void writeLanguageAndSecurity(EncodeContext& ctx);      // 0x071, 0x072
void applyMemoryRules(EncodeContext& ctx);              // maildropMemory, type 32 notebook
void writeNotebookAndMessageFlags(EncodeContext& ctx);  // 0x076, 0x077
void writeMenuFlags(EncodeContext& ctx);                // 0x078
void writeTimeFlags(EncodeContext& ctx);                // 0x079
void writeRetainAndMemoryFlags(EncodeContext& ctx);     // the non-code bits of 0x07a, 0x07b
void writeAlertFlags(EncodeContext& ctx, bool longAlertBit);  // 0x07c, 0x07d, zoom of the older layouts
void writeTimesCountAndTune(EncodeContext& ctx);        // 0x07e-0x095
void writeCharacterSet(EncodeContext& ctx, bool ideographicBytes);
void writeContrast(EncodeContext& ctx);
void writeLowCellAndSecondAdjust(EncodeContext& ctx);
void clearUnusedBytes(EncodeContext& ctx, std::size_t countFrom0af);
void writeAlertTones(EncodeContext& ctx, bool toneBytes);
void writeMemoryCodeAndGroupPassword(EncodeContext& ctx);
void writePrompts(EncodeContext& ctx);
void writeKeptLetters(EncodeContext& ctx);  // 0x03d-0x03f := "ZNb"

// A code slot of layouts C to H (1-based, from Field::codeSlots) by the
// capcode rule of those layouts; bits 0-1 of its third byte are kept.
void writeNewerCodeSlot(EncodeContext& ctx, int slot, std::string_view codeText);

}  // namespace kpps
