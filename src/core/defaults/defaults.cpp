#include "defaults/defaults.h"

#include <array>
#include <string>
#include <string_view>

#include "codeplug/band_split.h"
#include "codeplug/frequency_text.h"
#include "codec/codec_tables.h"
#include "codec/conversion_defaults.h"
#include "codeplug/pager_types.h"
#include "codec/decoder/decoder_params.h"
#include "codec/prompts/default_prompts.h"
#include "common/prompt_languages.h"
#include "codec/prompts/prompt_layouts.h"
#include "settings/setting_defaults.h"

namespace kpps {
namespace {

using S = Setting;

// The default table, group by group, in the order it is applied.
constexpr std::array kTextDefaults = {
    TextDefault{S::ICN, "1234567890"},
    TextDefault{S::frequency, "158.0125"},
    // The second receiver starts on the main frequency, like its synthesiser
    // defaults, so a dual-frequency codeplug made from defaults can be encoded.
    TextDefault{S::frequency2, "158.0125"},
    TextDefault{S::downloadPassword, "BRINDLE VQ"},
    TextDefault{S::otaPassword, "BRINDLE VQ"},
    TextDefault{S::otaGroupPassword, "BRINDLE VQ"},
    TextDefault{S::endMsgChar, "04"},
    TextDefault{S::startCannedMsg, "0000"},
    TextDefault{S::endCannedMsg, "0000"},
    TextDefault{S::contrastAdjustValue, "009"},
    TextDefault{S::IconContrastAdjustValue, "3"},
};

constexpr std::array kNumberDefaults = {
    // General
    NumberDefault{S::dataInversion, 0},
    // Passwords
    NumberDefault{S::securityLevel, 0}, NumberDefault{S::rfProgramming, 0},
    NumberDefault{S::silentRFProgramming, 0},
    // Alert
    NumberDefault{S::disableAllAlerts, 0}, NumberDefault{S::alertFrequency, 1},
    NumberDefault{S::alertDuration, 1}, NumberDefault{S::userChangableAlertMode, 1},
    NumberDefault{S::userSelectableAlerts, 1}, NumberDefault{S::programmablePleasingAlert, 0},
    NumberDefault{S::reminderAlertInterval, 1}, NumberDefault{S::reminderAlertTimeout, 7},
    NumberDefault{S::enableMaildropAlert, 1}, NumberDefault{S::manualAlertReset, 0},
    NumberDefault{S::lowCellAlert, 0}, NumberDefault{S::realTimeClock, 1}, NumberDefault{S::realTimeClock2, 1},
    NumberDefault{S::internationalDate, 0}, NumberDefault{S::showTimeStamp, 1},
    NumberDefault{S::individualMessageAlarm, 1}, NumberDefault{S::autoAlarmTurnOn, 1},
    NumberDefault{S::autoOnOff, 1}, NumberDefault{S::autoOnOffAlert, 0}, NumberDefault{S::oorTime, 0},
    NumberDefault{S::oorAlert, 0}, NumberDefault{S::vibrator, 1}, NumberDefault{S::std4PulseDuration, 1},
    NumberDefault{S::std4RepeatPeriod, 1}, NumberDefault{S::keyChirp, 0}, NumberDefault{S::alarmAlwaysAudible, 1},
    // Features
    NumberDefault{S::retainErroredNumeric, 0}, NumberDefault{S::retainErroredNonNumeric, 1},
    NumberDefault{S::retainBetterMaildrop, 1}, NumberDefault{S::personalMessageNotebook, 1},
    NumberDefault{S::maildropMessageNotebook, 1}, NumberDefault{S::duplication, 1},
    NumberDefault{S::sourceIndependentDuplication, 0}, NumberDefault{S::sequentialLockoutPeriod, 0},
    NumberDefault{S::truncatedMessageIndicator, 0}, NumberDefault{S::badDataIndication, 1},
    NumberDefault{S::messageContinueIndicator, 1}, NumberDefault{S::deleteSlotNumber, 0},
    NumberDefault{S::readTimeout, 1}, NumberDefault{S::fastScrollTime, 4}, NumberDefault{S::allowOff, 1},
    NumberDefault{S::manualDelete, 1}, NumberDefault{S::messageLocking, 1},
    NumberDefault{S::nonVolatileMemory, 1}, NumberDefault{S::memoryCleanup, 1},
    NumberDefault{S::B14bitDecoding, 0}, NumberDefault{S::asciiDefault, 0}, NumberDefault{S::messagePreview, 1},
    NumberDefault{S::autoBacklight, 1}, NumberDefault{S::deafPager, 0}, NumberDefault{S::stopDecodeMissSync, 0},
    // More Features
    NumberDefault{S::ideoNumericCanned, 0}, NumberDefault{S::regularCannedMsg, 0},
    NumberDefault{S::printerEnabled, 0}, NumberDefault{S::showMemFull, 1}, NumberDefault{S::batteryGauge, 1},
    NumberDefault{S::batteryGaugeHiLevel, 9}, NumberDefault{S::batteryGaugeMedLevel, 8},
    NumberDefault{S::batteryGaugeLoLevel, 7}, NumberDefault{S::lowCellPeriod, 12},
    NumberDefault{S::displayContrast, 9}, NumberDefault{S::zoomWhileOff, 0},
    // Memory
    NumberDefault{S::maildropMemory, 1},
    // Image fields that no page shows (the kept ones follow below)
    NumberDefault{S::count084, 50}, NumberDefault{S::receiverType, 0},
    // Synthesiser of the main and the second receiver
    NumberDefault{S::synthReferenceHz, kDefaultSynthReferenceHz}, NumberDefault{S::synthMultiplier, kDefaultSynthMultiplier},
    NumberDefault{S::synthIfOffsetHz, kDefaultSynthIfOffsetHz}, NumberDefault{S::synthChannelStepHz, kDefaultSynthChannelStepHz},
    NumberDefault{S::synthInjectionSide, 0}, NumberDefault{S::PLL_Type, 0},
    NumberDefault{S::synth2ReferenceHz, kDefaultSynthReferenceHz}, NumberDefault{S::synth2Multiplier, kDefaultSynthMultiplier},
    NumberDefault{S::synth2IfOffsetHz, kDefaultSynthIfOffsetHz}, NumberDefault{S::synth2ChannelStepHz, kDefaultSynthChannelStepHz},
    NumberDefault{S::synth2InjectionSide, 0}, NumberDefault{S::synth2Type, 0},
    NumberDefault{S::supportDualFreq, 0}, NumberDefault{S::dualFreqMenu, 0}, NumberDefault{S::dualFreqValue, 2},
    // User key password: two keys (length code 0, key pattern 0) and a
    // timeout of 300 s, in the settings the encoder writes.
    NumberDefault{S::cpwFc_Password_Len, 2}, NumberDefault{S::cpwFc_Password_LenCode, 0},
    NumberDefault{S::cpwFc_Password_Bits, 0}, NumberDefault{S::cpwFc_Pswd_Timeout, 300},
    NumberDefault{S::keyPasswordTimeout2, 300}, NumberDefault{S::keyPasswordExtra1, 0},
    NumberDefault{S::keyPasswordExtra2, 5}, NumberDefault{S::keyPasswordExtra3, 0},
};

// Alert defaults of the types that have reminder and default alert tones.
constexpr std::array kToneDefaults = {
    NumberDefault{S::reminderAlertDuration, 0}, NumberDefault{S::defaultAlert, 0},
    NumberDefault{S::defaultReminderAlert, 0}, NumberDefault{S::defaultAlertTone, 1},
    NumberDefault{S::defaultReminderAlertTone, 1},
};

// Pager type 35 (Korean) overrides.
constexpr std::array kType35Numbers = {
    NumberDefault{S::receiverType, 1}, NumberDefault{S::keptBits074, 0}, NumberDefault{S::codeType02, 2},
    NumberDefault{S::internationalPrompt, kLanguageKorean}, NumberDefault{S::functionMenuDisplay, 0},
    NumberDefault{S::B14bitDecoding, 0}, NumberDefault{S::ideoNumericCanned, 1},
    NumberDefault{S::regularCannedMsg, 1}, NumberDefault{S::keyChirp, 1}, NumberDefault{S::oorTime, 7},
    NumberDefault{S::retainErroredNumeric, 1}, NumberDefault{S::truncatedMessageIndicator, 1},
    NumberDefault{S::rfProgramming, 1}, NumberDefault{S::zoomWhileOff, 1},
};
constexpr std::array kType35Texts = {
    TextDefault{S::frequency, "327.5250"}, TextDefault{S::code01, "1106798"}, TextDefault{S::code02, "2000008"},
    TextDefault{S::function01, "NIII"}, TextDefault{S::function02, "IIII"}, TextDefault{S::function03, "NIII"},
    TextDefault{S::function04, "NIII"}, TextDefault{S::type35Table137, "0000"},
    TextDefault{S::type35Table13b, "0000"},
    // "MALVORIA" in Hangul (four syllables of the 7-bit KS X 1001 code the
    // pager's Korean font uses), padded with the filler "!".
    TextDefault{S::koreanPowerUpPrompt, "\x38\x3B\x3A\x38\x38\x2E\x3E\x46!!!!!!!!!!"},
    TextDefault{S::koreanDisablePagerPrompt, "!!!!!!!!!!!!!!!!!!"},
};

}  // namespace

void loadDefaultSettings(Codeplug& codeplug, int pagerType) {
  SettingsStore& store = codeplug.store;
  const int memorySizeKB = store.get(S::memorySizeKB);
  const int ideoLanguage = store.get(S::ideoLanguage);
  store.clear();
  store.set(S::pagerType, pagerType);
  store.set(S::memorySizeKB, memorySizeKB);
  store.set(S::ideoLanguage, ideoLanguage);

  // The default synthesiser records are usable: the encoders write the
  // synthesiser words (and set the image's flag for them) from them.
  codeplug.synthValid = true;
  applyTexts(store, kTextDefaults);
  // The band split follows the default frequency, so that a codeplug made
  // from the defaults passes the frequency check.
  if (const int band = bandOfFrequency(frequencyHertzOfText(store.text(S::frequency), HertzRounding::Down)); band != kNoBand)
    store.set(S::freqBand, band);
  applyNumbers(store, kNumberDefaults);
  applyKeptDefaults(store);
  for (int n = 0; n < 16; ++n) {
    store.set(nthSetting(S::codeType01, n), 0);
    store.setText(nthSetting(S::code01, n), "       ");
    store.setText(nthSetting(S::function01, n), "TNAA");
    for (Setting letters : {S::priority01, S::onOffDuty01, S::fixAlert01, S::interruptVib01, S::crescendo01})
      store.setText(nthSetting(letters, n), "NNNN");
  }
  for (int n = 0; n < 16; ++n) store.setText(nthSetting(S::extraCode17, n), "       ");
  store.setText(S::code01, "1234567");
  store.setText(S::pleasingAlertTune, "E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9");
  store.setText(S::cpwFc_Password, "00");  // the two keys of pattern 0: Left, Left
  if (inTypeSet(pagerType, kExtended) || codeplug.converterMode) applyNumbers(store, kToneDefaults);
  if (pagerType == 32) store.set(S::maildropMessageNotebook, 0);
  store.set(S::personalMemorySizeCode, personalMemoryCodeFor(store));
  // A codeplug of type 177 is always secure (a decode says so whatever the
  // image holds); starting it otherwise would change it on its first reload.
  store.set(S::SupportSecure, supportSecureOfType(pagerType, 0));
  // The decoder block's default set, with the values a decode resets (the
  // option bytes and preAllowErr to write), so that a codeplug made from
  // defaults writes the block a reload of it writes again.
  loadDefaultDecoderParameters(store);
  codeplug.keepOldPromptBytes = false;

  // Prompts: language, set and packed flag first, then both loaders.
  store.set(S::internationalPrompt, kLanguageEnglish);
  store.set(S::internationalCharSet, 0);
  store.set(S::showSource, 0);
  setPackedPrompts(store, true);
  // The extended loader first: it gives every prompt its text, and the
  // loader of the older layouts then marks the built-in texts its layout has.
  loadExtendedDefaultPrompts(codeplug, kLanguageEnglish);
  loadDefaultPrompts(codeplug, kLanguageEnglish);
  // The Latin languages show all three function menu entries.
  store.set(S::functionMenuDisplay, 2);

  if (pagerType == 35) {
    applyNumbers(store, kType35Numbers);
    applyTexts(store, kType35Texts);
    store.setText(S::type35Table13f, std::string(640, '0'));
    store.setText(S::type35Table27f, std::string(128, '0'));
    store.setText(S::type35Table2bf, std::string(64, '0'));
    setPackedPrompts(store, false);
  }
}

}  // namespace kpps
