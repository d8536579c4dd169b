/*
 * Fills the store with the values a type-32 codeplug lacks before it is encoded for another pager
 * type. The Set Time & Alarm prompt is chosen by language and prompt packing. Then come fixed
 * numbers and texts, the kept image bytes, and a personal memory code derived from the memory
 * size. Each step overwrites the store unconditionally, and the memory code is computed last so
 * that it sees the store as the earlier steps left it.
 */
#include "codec/conversion_defaults.h"

#include <array>
#include <string_view>

#include "codec/prompts/default_prompts.h"
#include "common/prompt_languages.h"
#include "codec/prompts/prompt_layouts.h"
#include "settings/setting_defaults.h"

namespace kpps {
namespace {

using S = Setting;

// Kept image bytes and fields, also restored by the conversion defaults.
constexpr std::array kKeptDefaults = {
    NumberDefault{S::kept03d, 90}, NumberDefault{S::kept03e, 78}, NumberDefault{S::kept03f, 98},
    NumberDefault{S::keptByteTail, 9}, NumberDefault{S::keptBits074, 2}, NumberDefault{S::keptRefFlag1, 0},
    NumberDefault{S::keptRefFlag2, 0}, NumberDefault{S::synthKeptField1, 1}, NumberDefault{S::synthKeptField2, 14},
    NumberDefault{S::synthKeptField3, 16},
};


// The conversion defaults: the fields a type-32 codeplug lacks.
constexpr std::array kConversionNumbers = {
    NumberDefault{S::alarmAlwaysAudible, 1}, NumberDefault{S::keyChirp, 0}, NumberDefault{S::batteryGauge, 1},
    NumberDefault{S::batteryGaugeHiLevel, 9}, NumberDefault{S::batteryGaugeMedLevel, 8},
    NumberDefault{S::batteryGaugeLoLevel, 7}, NumberDefault{S::lowCellPeriod, 12},
    NumberDefault{S::printerEnabled, 0}, NumberDefault{S::messagePreview, 1}, NumberDefault{S::showMemFull, 1},
    NumberDefault{S::stopDecodeMissSync, 0},
    NumberDefault{S::synthReferenceHz, kConversionSynthReferenceHz}, NumberDefault{S::synthMultiplier, kDefaultSynthMultiplier},
    NumberDefault{S::synthIfOffsetHz, kDefaultSynthIfOffsetHz}, NumberDefault{S::synthChannelStepHz, kDefaultSynthChannelStepHz},
    NumberDefault{S::synthInjectionSide, 0}, NumberDefault{S::PLL_Type, 0},
};
// These texts are kept in the same form the decoder writes, for example endMsgChar as two hex
// digits.
constexpr std::array kConversionTexts = {
    TextDefault{S::endMsgChar, "04"},
    TextDefault{S::contrastAdjustValue, "009"},
    TextDefault{S::IconContrastAdjustValue, "3"},
};

// Set Time & Alarm of the Chinese editions with byte-for-byte prompts: the
// words for "time alarm" in Big5 and GB2312, padded with "!" to 10 bytes.
constexpr std::string_view kTraditionalChineseSetTimeAlarm = "\xAE\xC9\xB6\xA1\xBE\x78\xC4\xC1!!";
constexpr std::string_view kSimplifiedChineseSetTimeAlarm = "\xCA\xB1\xBC\xE4\xC4\xD6\xD6\xD3!!";
constexpr std::string_view kThaiSetTimeAlarm = "\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0\xA0";

}  // namespace

void applyKeptDefaults(SettingsStore& store) { applyNumbers(store, kKeptDefaults); }

// A 32 KB memory gives code 10; any other size, such as 8 KB, gives 5.
int personalMemoryCodeFor(const SettingsStore& store) { return store.get(S::memorySizeKB) == 32 ? 10 : 5; }

// A target of type 35 keeps its Set Time & Alarm prompt as it is. With packed prompts, the
// language's default text for the target type is taken and the prompt's default flag is cleared.
// Byte-for-byte prompts are replaced only for the two Chinese languages and Thai; every other
// language keeps its current text.
void loadConversionDefaults(Codeplug& codeplug, int targetType) {
  SettingsStore& store = codeplug.store;
  const int language = store.get(S::internationalPrompt);
  if (targetType != 35) {
    if (store.get(S::packedPrompts)) {
      store.setText(S::setTimeAlarmPrompt, defaultPromptText(language, S::setTimeAlarmPrompt, targetType));
      setPromptDefaultFlag(store, S::setTimeAlarmPrompt, false);
    } else if (language == kLanguageTraditionalChinese) {
      store.setText(S::setTimeAlarmPrompt, kTraditionalChineseSetTimeAlarm);
    } else if (language == kLanguageSimplifiedChinese) {
      store.setText(S::setTimeAlarmPrompt, kSimplifiedChineseSetTimeAlarm);
    } else if (language == kLanguageThai) {
      store.setText(S::setTimeAlarmPrompt, kThaiSetTimeAlarm);
    }
  }
  // The numbers overwrite synthesiser and display settings whatever the decoded codeplug held,
  // including a 12.8 MHz main reference and PLL type 0.
  applyNumbers(store, kConversionNumbers);
  applyTexts(store, kConversionTexts);
  applyKeptDefaults(store);
  // memorySizeKB is not among the defaults above, so the code follows the memory size already in
  // the store.
  store.set(S::personalMemorySizeCode, personalMemoryCodeFor(store));
  // The flag is cleared on every conversion, whatever it held before.
  codeplug.keepOldPromptBytes = false;
}

}  // namespace kpps
