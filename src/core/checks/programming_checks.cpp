#include "checks/programming_checks.h"

#include <optional>
#include <string_view>

#include "checks/canned_range.h"
#include "codec/codec_tables.h"
#include "codec/synth_search.h"
#include "defaults/defaults.h"
#include "codec/encode_for_programming.h"
#include "checks/frequency_range.h"
#include "codeplug/pager_families.h"
#include "checks/type_compatibility.h"
#include "codeplug/version_checks.h"
#include "codec/prompts/default_prompts.h"

namespace kpps {
namespace {

constexpr int kGoOn = 1;
constexpr int kStopped = 0;

constexpr int kEnglish = 0;
constexpr int kFunctionMenuDefault = 2;
constexpr int kPocsag2400 = 2;
constexpr int kIdeoNone = 0;
constexpr int kIdeoThai = 3;
constexpr int kTypeWithOwnCannedRules = 35;
// Prompt languages that need an ideographic character set in the pager.
constexpr int kIdeographicPrompts[] = {15, 16, 17};

// Families whose programmed pagers are compared with the edited settings;
// the programming encoder refuses images of any other type.
constexpr int kComparedFamilies[] = {8, 9, 11, 13, 14, 15, 18, 19, 20, 21};

bool inComparedFamily(int type) {
  for (int family : kComparedFamilies)
    if (inPagerFamily(type, family)) return true;
  return false;
}

bool ideographicPrompt(int internationalPrompt) {
  for (int p : kIdeographicPrompts)
    if (p == internationalPrompt) return true;
  return false;
}

// Codes a model code leaves the pager without, as first and last code.
struct BlankCodes {
  int first, last;
};
std::optional<BlankCodes> codesWithout(int modelCode) {
  if (modelCode == 0) return BlankCodes{5, 16};
  if (modelCode == 2) return BlankCodes{9, 16};
  return std::nullopt;
}

constexpr std::string_view kNoCode = "       ";

}  // namespace

bool showUnrecognisedType(int verifyResult, int pagerType, bool r0103, Operator& op) {
  if (verifyResult != kErrorUnknownPagerType || (pagerType != kNoPagerType && r0103)) return false;
  op.showMessage(kErrorUnknownPagerType);
  return true;
}

int checkPromptLanguage(Codeplug& codeplug, int pagerIdeoClass, Operator& op) {
  SettingsStore& s = codeplug.store;
  const int ideo = s.get(Setting::ideoLanguage);
  const bool mismatch =
      pagerIdeoClass != ideo || (ideo == kIdeoNone && ideographicPrompt(s.get(Setting::internationalPrompt)));
  if (!mismatch) return kGoOn;
  if (op.confirm(kConfirmPromptsAsEnglish) != kAnswerYes) return kStopped;
  s.set(Setting::internationalPrompt, kEnglish);
  setPackedPrompts(s, true);
  s.set(Setting::functionMenuDisplay, kFunctionMenuDefault);
  s.set(Setting::ideoNumericCanned, 0);
  loadLanguageDefaultPrompts(codeplug, kEnglish);
  return kGoOn;
}

int checkCannedMessages(Codeplug& codeplug, int pagerType, Operator& op) {
  SettingsStore& s = codeplug.store;
  const int ideo = s.get(Setting::ideoLanguage);
  if (ideo == kIdeoNone || ideo == kIdeoThai || s.get(Setting::regularCannedMsg) != 1 ||
      pagerType == kTypeWithOwnCannedRules ||
      cannedRangeValid(ideo, s.text(Setting::startCannedMsg), s.text(Setting::endCannedMsg)))
    return kGoOn;
  if (op.confirm(kConfirmDefaultCannedRange) != kAnswerYes) return kStopped;
  if (ideo == kIdeoSimplifiedChinese && s.get(Setting::ideoNumericCanned) == 1) s.set(Setting::ideoNumericCanned, 2);
  // An edition without a default range gets the empty one, as a file load does.
  const std::optional<CannedRange> range = defaultCannedRange(ideo);
  s.setText(Setting::startCannedMsg, range ? range->start : "0000");
  s.setText(Setting::endCannedMsg, range ? range->end : "0000");
  return kGoOn;
}

int checkFirmwareCapabilities(const SettingsStore& store, const ProgrammingInputs& pager, Operator& op) {
  if ((pager.r0301 || pager.r0400) && store.get(Setting::codingFormat) == kPocsag2400) {
    op.showMessage(kErrorNo2400Baud);
    return kStopped;
  }
  if (pager.receiverText == kZifReceiverText && (pager.r0100 || pager.r0200)) {
    op.showMessage(kErrorNoZifReceiver);
    return kStopped;
  }
  return kGoOn;
}

void takePagerValues(Codeplug& codeplug, const PagerValues& values) {
  codeplug.store.set(Setting::synthType, values.synthType);
  codeplug.store.set(Setting::PLL_Type, values.synthType);
  codeplug.store.set(Setting::nwBandCombo, values.nwBandCombo);
  // A write never changes the pager's serial number.
  for (std::size_t i = 0; i < values.serialNumber.size(); ++i)
    codeplug.image.at(0x05d + i) = Byte(values.serialNumber[i]);
}

int runProgrammingComparisons(Codeplug& codeplug, const PagerValues& values, int identifiedType, Operator& op) {
  SettingsStore& s = codeplug.store;
  const bool bandSplitStored = bandSplitStoredIn(CodeplugVersion::of(codeplug.image));
  s.set(Setting::bandSplitStored, bandSplitStored ? 1 : 0);

  const int freqBand = s.get(Setting::freqBand);
  const int pagerBand = bandSplitStored ? values.band : freqBand;
  if (pagerBand != freqBand) {
    MessageArgs args;
    loadBandLimits(freqBand, identifiedType, values.serialNumber, args);
    op.showMessage(kErrorFrequencyRange, args);
    return kErrorFrequencyRange;
  }

  const int dual = s.get(Setting::supportDualFreq);
  if (dual != values.dualFrequency.value_or(0)) return kErrorPagerNotSupported;
  if (s.get(Setting::nwBand) != values.nwBand || freqBand != values.band) return kErrorPagerNotSupported;

  if (values.modelCode) {
    const int secure = s.get(Setting::SupportSecure);
    if (*values.modelCode == s.get(Setting::modelCode)) {
      if (values.secureMode == 0 && secure != 0) return kErrorPagerNotSupported;
    } else {
      if (secure == 1 || values.secureMode == 0) return kErrorPagerNotSupported;
      // A secure pager of another model: the codeplug takes the pager's
      // model and drops the codes that model does not have.
      s.set(Setting::modelCode, *values.modelCode);
      s.set(Setting::codeMode, codeModeOfModelCode(*values.modelCode));
      if (const auto blank = codesWithout(*values.modelCode))
        for (int code = blank->first; code <= blank->last; ++code)
          s.setText(nthSetting(Setting::code01, code - 1), kNoCode);
    }
  }
  return kGoOn;
}

int runProgrammingChecks(Codeplug& codeplug, const ProgrammingInputs& pager, Operator& op) {
  const int imageType = codeplug.image.pagerType();
  if (checkPromptLanguage(codeplug, pager.pagerIdeoClass, op) != kGoOn) return kStopped;
  if (checkCannedMessages(codeplug, pager.identifiedType, op) != kGoOn) return kStopped;
  if (checkFirmwareCapabilities(codeplug.store, pager, op) != kGoOn) return kStopped;
  if (checkTypeCompatibility(pager.identifiedType, imageType, pager.pagerUnprogrammed, op) != 1) return kStopped;

  // An unprogrammed pager has no image of its own to take values from.
  std::optional<PagerValues> values;
  if (!pager.pagerUnprogrammed) {
    values = readPagerValues(codeplug.pagerReadImage, pager.identifiedType);
    takePagerValues(codeplug, *values);
  }

  const int synthType = values ? values->synthType : codeplug.store.get(Setting::PLL_Type);
  if (prepareSynthesiser(codeplug, synthType) < 0) {
    op.showMessage(kErrorNotSynthesisable);
    return kErrorNotSynthesisable;
  }

  MessageArgs args;
  const std::optional<std::string_view> serial =
      values ? std::optional<std::string_view>(values->serialNumber) : std::nullopt;
  if (checkFrequencyRange(codeplug.store, pager.identifiedType, serial, args) != 1) {
    op.showMessage(kErrorFrequencyRange, args);
    return kErrorFrequencyRange;
  }

  if (values) {
    if (!inComparedFamily(imageType)) return kStopped;
    const int compared = runProgrammingComparisons(codeplug, *values, pager.identifiedType, op);
    if (compared != kGoOn) return compared;
  }
  return encodeForProgramming(codeplug, pager.identifiedType, imageType) == 1 ? kGoOn : kStopped;
}

}  // namespace kpps
