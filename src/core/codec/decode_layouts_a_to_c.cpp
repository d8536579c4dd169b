// Decoder of layouts A, B and C (pager types 32-35, 48-58, 112-120).
#include "codec/decode_context.h"
#include "codec/decoders.h"
#include "codec/fixed_prompts.h"
#include "codeplug/old_code_block.h"
#include "codec/prompts/prompt_codec.h"
#include "codec/value_maps.h"
#include "common/text_functions.h"

namespace kpps {
namespace {

// Six codes for types in kSixCodes, otherwise four; the text, function and code-type loops use
// this count, while decodeHistories always walks four codes.
int codeCount(const DecodeContext& ctx) { return ctx.inSet(kSixCodes) ? 6 : 4; }

// Reads the already decoded code text from the store, so it gives meaningful answers only after
// decodeCodeTexts has run.
bool codeIsBlank(const DecodeContext& ctx, int code) {
  return isBlankCode(ctx.store.text(nthSetting(Setting::code01, code)));
}

void decodeCodingFormat(DecodeContext& ctx) {
  ctx.store.set(Setting::dataInversion, ctx.in.bit(Field::decoderConstB, 4));
  const Byte b = ctx.in.byte(Field::codeDisable);
  // Bit 7 wins over bit 6: 0xC0 and 0x80 give format 2, 0x40 gives 1, 0x00 gives 0; the format
  // then indexes kDecoderConstant, so format 2 stores 14.
  const int format = bitOf(b, 7) ? 2 : bitOf(b, 6) ? 1 : 0;
  ctx.store.set(Setting::codingFormat, format);
  constexpr int kDecoderConstant[] = {3, 7, 14};
  ctx.store.set(Setting::decoderConstant, kDecoderConstant[format]);
}

void decodeCodeTexts(DecodeContext& ctx) {
  for (int code = 0; code < codeCount(ctx); ++code) {
    const OldCodeSlot& slot = kOldCodeSlots[std::size_t(code)];
    // Each code owns three consecutive bytes of the old code block, so code 2 reads bytes 6 to 8.
    const std::vector<Byte> bytes = ctx.in.bytes(Field::oldCodeBlock, 3 * std::size_t(code), 3);
    // A code is blank when its bytes are 00 00 plus the slot's blank marker, or when the slot's
    // disable bit is set; either way it is stored as seven blanks.
    const bool blank = (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == slot.blankMarker) ||
                       ctx.in.bit(slot.disable.field, slot.disable.bit);
    ctx.store.setText(nthSetting(Setting::code01, code),
                      blank ? std::string(kSevenBlanks) : capcodeFromAddressText(bytesToHex(bytes)));
  }
}

std::string_view blankFunctions(const DecodeContext& ctx, int code) {
  // Type 35 gets per-code blank functions, with "IIII" for the second code and "NIII" for the
  // rest; every other type shares kBlankCodeFunctions.
  if (ctx.type == 35) return code == 1 ? "IIII" : "NIII";
  return kBlankCodeFunctions;
}

void decodeFunctionsAndPriorities(DecodeContext& ctx) {
  for (int code = 0; code < codeCount(ctx); ++code) {
    const OldCodeSlot& slot = kOldCodeSlots[std::size_t(code)];
    // A blank code gets only its blank function text; its priority text is left as the store had
    // it.
    if (codeIsBlank(ctx, code)) {
      ctx.store.setText(nthSetting(Setting::function01, code), blankFunctions(ctx, code));
      continue;
    }
    std::string letters;
    // Four bytes give one nibble each, high or low as the slot says, each mapped to one function
    // letter.
    for (std::size_t i = 0; i < 4; ++i) {
      const Byte b = ctx.in.byte(slot.functions, i);
      letters += functionLetterOfCode(slot.highNibbles ? highNibble(b) : lowNibble(b));
    }
    ctx.store.setText(nthSetting(Setting::function01, code), letters);
    ctx.store.setText(nthSetting(Setting::priority01, code),
                      yesNoLetters(unsigned(ctx.in.bits(slot.priority, slot.priorityShift, 4))));
  }
}

// Passed to decodeFlagBytes as its code-type step; blank codes get type 0, others a type from
// their X and Y bits.
void decodeCodeTypes(DecodeContext& ctx) {
  for (int code = 0; code < codeCount(ctx); ++code) {
    const OldCodeSlot& slot = kOldCodeSlots[std::size_t(code)];
    const int type = codeIsBlank(ctx, code) ? 0
                                            : codeTypeOfBits(ctx.in.bit(slot.typeX.field, slot.typeX.bit),
                                                             ctx.in.bit(slot.typeY.field, slot.typeY.bit));
    ctx.store.set(nthSetting(Setting::codeType01, code), type);
  }
}

void decodeHistories(DecodeContext& ctx) {
  // Types 32 and 35 carry no histories, and blank codes keep the store's history text.
  if (ctx.type == 32 || ctx.type == 35) return;
  for (int code = 0; code < 4; ++code) {
    const OldCodeSlot& slot = kOldCodeSlots[std::size_t(code)];
    if (codeIsBlank(ctx, code)) continue;
    ctx.store.setText(nthSetting(Setting::history01, code),
                      yesNoLetters(unsigned(ctx.in.bits(slot.history, slot.historyShift, 4))));
  }
}

void readFixedPrompts(DecodeContext& ctx, const auto& places) {
  for (const FixedPrompt& p : places) ctx.store.setText(p.setting, ctx.in.textAt(p.offset, p.length));
}

void decodePrompts(DecodeContext& ctx) {
  // Type 35 reads its own fixed prompt places and keeps its tables as hex text, skipping the
  // packed and byte-for-byte paths.
  if (ctx.type == 35) {
    readFixedPrompts(ctx, type35PromptPlaces());
    for (const KeptBlock& t : type35Tables())
      ctx.store.setText(t.setting, bytesToHex(ctx.in.bytesAt(t.offset, t.length)));
    return;
  }
  // A zero byteForBytePrompts in the store, as decoded before this step, selects packed prompts.
  if (!ctx.store.get(Setting::byteForBytePrompts)) {
    readPackedPrompts(ctx.codeplug);
    return;
  }
  // The family-2 types of these layouts keep the store's texts.
  if (ctx.layoutBOrC()) return;
  readFixedPrompts(ctx, fixedPromptPlaces(ctx.type));
}

void decodeOlderLayoutFields(DecodeContext& ctx) {
  SettingsStore& s = ctx.store;
  const FieldReader& in = ctx.in;
  // Layout A keeps zoom in bit 7 of functionNibbles56, layouts B and C in bit 7 of codeTypes56;
  // type 35 then replaces it with the store's zoomWhileOff value.
  s.set(Setting::zoom, ctx.layout == Layout::A ? in.bit(Field::functionNibbles56, 7) : in.bit(Field::codeTypes56, 7));
  if (ctx.type == 35) s.set(Setting::zoom, s.get(Setting::zoomWhileOff));
  s.set(Setting::stopDecodeMissSync, in.bit(Field::decodeFlags012, 4));
  s.set(Setting::keptConstBitsB, in.bits(Field::decoderConstB, 6, 2));
  s.set(Setting::keptConstBitsA, in.bits(Field::code1Disable, 4, 4));
  s.set(Setting::keptConstBitsC, in.bits(Field::decoderConstC, 2, 6));
  // The 21 vector bytes and 222 patch-area bytes are kept verbatim as hex text.
  s.setText(Setting::keptVectors, bytesToHex(in.bytes(Field::keptVectors, 0, 21)));
  s.setText(Setting::keptPatchArea, bytesToHex(in.bytes(Field::keptPatchArea, 0, 222)));
}

}  // namespace

int decodeLayoutsAtoC(Codeplug& codeplug) {
  DecodeContext ctx(codeplug);
  // A codeplug failing the version gate returns NewerCodeplug before anything is written to the
  // store.
  if (passVersionGate(ctx) != Result::Ok) return Result::NewerCodeplug;

  decodeHeader(ctx);
  decodeCodingFormat(ctx);

  // Code texts must come before functions, code types and histories, which all test blankness
  // through the stored texts.
  decodeCodeTexts(ctx);
  decodeFunctionsAndPriorities(ctx);

  decodeEndCharAndBattery(ctx);
  decodeFrequencyTexts(ctx);

  decodeIdentity(ctx);
  decodeLanguageSecurityBand(ctx);
  decodeFlagBytes(ctx, decodeCodeTypes);

  decodeTimesAndAlerts(ctx);

  decodePrompts(ctx);
  decodeCharacterSet(ctx);
  decodeDisplayValues(ctx);
  decodeHistories(ctx);
  decodeGroupPasswordAndMemory(ctx);

  decodeKeptValues(ctx);
  decodeOlderLayoutFields(ctx);

  // These layouts never decode a dual-frequency band pair.
  decodeBandSplit(ctx, false);
  return Result::Ok;
}

}  // namespace kpps
