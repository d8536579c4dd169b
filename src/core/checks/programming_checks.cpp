/*
 * Runs the checks before programming a pager, in a fixed order: prompt language, canned range,
 * firmware capabilities and type compatibility, then the pager's own values, the synthesiser, the
 * frequency range and the comparisons with the pager's image, and last the encoding. Each step may
 * ask the operator, change the codeplug's settings store, or stop, and any step that does not
 * return Ok ends the run. Values read from the pager's image go into the store before the
 * synthesiser and range checks use them.
 */
#include "checks/programming_checks.h"

#include <optional>
#include <string_view>

#include "checks/canned_range.h"
#include "codec/codec_tables.h"
#include "codec/synth_search.h"
#include "defaults/defaults.h"
#include "codec/encode_for_programming.h"
#include "checks/frequency_range.h"
#include "checks/type_compatibility.h"
#include "codeplug/version_checks.h"
#include "codec/prompts/default_prompts.h"

namespace kpps {
namespace {

constexpr int kEnglish = 0;
constexpr int kFunctionMenuDefault = 2;
constexpr int kPocsag2400 = 2;
constexpr int kTypeWithOwnCannedRules = 35;
// Prompt languages that need an ideographic character set in the pager.
constexpr int kIdeographicPrompts[] = {15, 16, 17};

bool ideographicPrompt(int internationalPrompt) {
  for (int p : kIdeographicPrompts)
    if (p == internationalPrompt) return true;
  return false;
}

// Codes a model code leaves the pager without, as first and last code.
struct BlankCodes {
  int first, last;
};
// Model code 0 leaves codes 5 to 16 blank and model code 2 codes 9 to 16; other models blank none.
std::optional<BlankCodes> codesWithout(int modelCode) {
  if (modelCode == 0) return BlankCodes{5, 16};
  if (modelCode == 2) return BlankCodes{9, 16};
  return std::nullopt;
}

// Seven blanks: the text a code the model lacks is given.
constexpr std::string_view kNoCode = "       ";

}  // namespace

bool showUnrecognisedType(int verifyResult, int pagerType, bool r0103, Operator& op) {
  // The message is shown only for an unknown type when no type was identified or r0103 is false;
  // true tells the caller it has been shown.
  if (verifyResult != Result::UnknownPagerType || (pagerType != kNoPagerType && r0103)) return false;
  op.showMessage(Result::UnknownPagerType);
  return true;
}

int checkPromptLanguage(Codeplug& codeplug, int pagerIdeoClass, Operator& op) {
  SettingsStore& s = codeplug.store;
  const int ideo = s.get(Setting::ideoLanguage);
  // A mismatch is a pager of another ideographic class, or a codeplug of no ideographic class
  // whose prompt language is 15, 16 or 17.
  const bool mismatch =
      pagerIdeoClass != ideo || (ideo == kIdeoNone && ideographicPrompt(s.get(Setting::internationalPrompt)));
  if (!mismatch) return Result::Ok;
  // Declining stops programming; accepting resets the prompt language, packed prompts, function
  // menu and numeric canned setting, then loads the English default prompts.
  if (op.confirm(Result::ConfirmPromptsAsEnglish) != kAnswerYes) return Result::Stopped;
  s.set(Setting::internationalPrompt, kEnglish);
  setPackedPrompts(s, true);
  s.set(Setting::functionMenuDisplay, kFunctionMenuDefault);
  s.set(Setting::ideoNumericCanned, 0);
  loadLanguageDefaultPrompts(codeplug, kEnglish);
  return Result::Ok;
}

int checkCannedMessages(Codeplug& codeplug, int pagerType, Operator& op) {
  SettingsStore& s = codeplug.store;
  const int ideo = s.get(Setting::ideoLanguage);
  // Only ideographic editions other than Thai, with regular canned messages on, not type 35, and
  // with an invalid range get as far as the question.
  if (ideo == kIdeoNone || ideo == kIdeoThai || s.get(Setting::regularCannedMsg) != 1 ||
      pagerType == kTypeWithOwnCannedRules ||
      cannedRangeValid(ideo, s.text(Setting::startCannedMsg), s.text(Setting::endCannedMsg)))
    return Result::Ok;
  if (op.confirm(Result::ConfirmDefaultCannedRange) != kAnswerYes) return Result::Stopped;
  // Only Simplified Chinese with the value 1 changes here; any other value stays.
  if (ideo == kIdeoSimplifiedChinese && s.get(Setting::ideoNumericCanned) == 1) s.set(Setting::ideoNumericCanned, 2);
  // An edition without a default range gets the empty one, as a file load does.
  const std::optional<CannedRange> range = defaultCannedRange(ideo);
  s.setText(Setting::startCannedMsg, range ? range->start : "0000");
  s.setText(Setting::endCannedMsg, range ? range->end : "0000");
  return Result::Ok;
}

int checkFirmwareCapabilities(const SettingsStore& store, const ProgrammingInputs& pager, Operator& op) {
  // Both firmware checks show their message but return Stopped rather than the message's code.
  if (pager.firmware.hasAny(firmware_set::kNo2400Baud) && store.get(Setting::codingFormat) == kPocsag2400) {
    op.showMessage(Result::No2400Baud);
    return Result::Stopped;
  }
  if (pager.receiverText == kZifReceiverText && pager.firmware.hasAny(firmware_set::kNoZifReceiver)) {
    op.showMessage(Result::NoZifReceiver);
    return Result::Stopped;
  }
  return Result::Ok;
}

void takePagerValues(Codeplug& codeplug, const PagerValues& values) {
  // The pager's synthesiser type goes into both synthesiser settings, and the later fallback reads
  // PLL_Type.
  codeplug.store.set(Setting::synthType, values.synthType);
  codeplug.store.set(Setting::PLL_Type, values.synthType);
  codeplug.store.set(Setting::nwBandCombo, values.nwBandCombo);
  // A write never changes the pager's serial number.
  for (std::size_t i = 0; i < values.serialNumber.size(); ++i)
    codeplug.image.at(0x05d + i) = Byte(values.serialNumber[i]);
}

int runProgrammingComparisons(Codeplug& codeplug, const PagerValues& values, int identifiedType, Operator& op) {
  SettingsStore& s = codeplug.store;
  // The flag is stored because checkFrequencyRange reads it to choose the dual-frequency rule for
  // this image.
  const bool bandSplitStored = bandSplitStoredIn(CodeplugVersion::of(codeplug.image));
  s.set(Setting::bandSplitStored, bandSplitStored ? 1 : 0);

  const int freqBand = s.get(Setting::freqBand);
  // An image without a stored band split has no pager band to compare, so the codeplug's band
  // stands in and this test passes.
  const int pagerBand = bandSplitStored ? values.band : freqBand;
  if (pagerBand != freqBand) {
    MessageArgs args;
    // The limits are those of the codeplug's band, and the pager's serial decides whether band 2
    // is the wide one.
    loadBandLimits(freqBand, identifiedType, values.serialNumber, args);
    op.showMessage(Result::FrequencyRange, args);
    return Result::FrequencyRange;
  }

  const int dual = s.get(Setting::supportDualFreq);
  // A pager that reports no dual frequency counts as 0; this and the next test return NotSupported
  // without showing anything.
  if (dual != values.dualFrequency.value_or(0)) return Result::NotSupported;
  if (s.get(Setting::nwBand) != values.nwBand || freqBand != values.band) return Result::NotSupported;

  if (values.modelCode) {
    const int secure = s.get(Setting::SupportSecure);
    // Same model: only a secure codeplug written to a non-secure pager is refused.
    if (*values.modelCode == s.get(Setting::modelCode)) {
      if (values.secureMode == 0 && secure != 0) return Result::NotSupported;
    } else {
      // Another model passes only when the pager is secure and the codeplug's secure setting is
      // not 1.
      if (secure == 1 || values.secureMode == 0) return Result::NotSupported;
      // A secure pager of another model: the codeplug takes the pager's
      // model and drops the codes that model does not have.
      s.set(Setting::modelCode, *values.modelCode);
      s.set(Setting::codeMode, codeModeOfModelCode(*values.modelCode));
      // For model 2 this blanks code09 to code16, the settings at indexes 8 to 15 after code01.
      if (const auto blank = codesWithout(*values.modelCode))
        for (int code = blank->first; code <= blank->last; ++code)
          s.setText(nthSetting(Setting::code01, code - 1), kNoCode);
    }
  }
  return Result::Ok;
}

int runProgrammingChecks(Codeplug& codeplug, const ProgrammingInputs& pager, Operator& op) {
  // The image's own type, not the identified one, is what the compatibility check, the comparison
  // gate and the encoding take as the codeplug's type.
  const int imageType = codeplug.image.pagerType();
  // Each early check's own result is turned into Stopped.
  if (checkPromptLanguage(codeplug, pager.pagerIdeoClass, op) != Result::Ok) return Result::Stopped;
  if (checkCannedMessages(codeplug, pager.identifiedType, op) != Result::Ok) return Result::Stopped;
  if (checkFirmwareCapabilities(codeplug.store, pager, op) != Result::Ok) return Result::Stopped;
  if (checkTypeCompatibility(pager.identifiedType, imageType, pager.pagerUnprogrammed, op) != Result::Ok) return Result::Stopped;

  // An unprogrammed pager has no image of its own to take values from.
  std::optional<PagerValues> values;
  if (!pager.pagerUnprogrammed) {
    values = readPagerValues(codeplug.pagerReadImage, pager.identifiedType);
    takePagerValues(codeplug, *values);
  }

  // Without a pager image, the store's PLL_Type chooses the synthesiser.
  const int synthType = values ? values->synthType : codeplug.store.get(Setting::PLL_Type);
  if (prepareSynthesiser(codeplug, synthType) < 0) {
    op.showMessage(Result::NotSynthesisable);
    return Result::NotSynthesisable;
  }

  MessageArgs args;
  // An unprogrammed pager passes nullopt, which newVhfBandB treats as a pager of the new VHF band
  // B.
  const std::optional<std::string_view> serial =
      values ? std::optional<std::string_view>(values->serialNumber) : std::nullopt;
  if (checkFrequencyRange(codeplug.store, pager.identifiedType, serial, args) != Result::Ok) {
    op.showMessage(Result::FrequencyRange, args);
    return Result::FrequencyRange;
  }

  if (values) {
    // An image type outside kCompared stops here without showing a message.
    if (!inTypeSet(imageType, kCompared)) return Result::Stopped;
    const int compared = runProgrammingComparisons(codeplug, *values, pager.identifiedType, op);
    if (compared != Result::Ok) return compared;
  }
  // Encoding runs only after every check and store change, and its failure is reported as Stopped.
  return encodeForProgramming(codeplug, pager.identifiedType, imageType) ? Result::Ok : Result::Stopped;
}

}  // namespace kpps
