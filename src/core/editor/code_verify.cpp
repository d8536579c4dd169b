// Verification of the Code pages before a page change or a write, and the
// code rules of programming: frame count and the sequential advance.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editor/alert_tones.h"
#include "editor/code_pages.h"
#include "editor/code_rules.h"
#include "editor/code_settings.h"
#include "editor/code_tests.h"
#include "editor/pager_groups.h"
#include "editor/view_names.h"

namespace kpps {
namespace {
constexpr long kHighestCodeText = 9999999;  // seven digits

bool hasLetter(const std::string& letters, char c) { return letters.find(c) != std::string::npos; }

}  // namespace

int CodePages::verifyCodePages() {
  // Every early return below leaves Stopped here; only passing the code and duplicate checks moves
  // it to Ok.
  context_.lastStoreResult = Result::Stopped;
  const int applicable = applicableCodes();
  const bool sixteen = sixteenOrConverter();

  // Options that need a personal or a Mail Drop code are switched off silently.
  const bool personal = personalCodeExists(store_, context_);
  if (!personal)
    for (Setting s : {Setting::duplication, Setting::personalMessageNotebook, Setting::sourceIndependentDuplication,
                      Setting::sequentialLockoutPeriod, Setting::showMemFull})
      store_.set(s, 0);
  if (!mailDropCodeExists(store_, context_)) store_.set(Setting::maildropMessageNotebook, 0);

  // A deaf pager forces the vibrator on, switches off manual reset and the user and pleasing alert
  // options, and restores the default tune.
  if (store_.get(Setting::deafPager) == 1) {
    store_.set(Setting::manualAlertReset, 0);
    store_.set(Setting::vibrator, 1);
    store_.set(Setting::userChangableAlertMode, 0);
    store_.set(Setting::userSelectableAlerts, 0);
    store_.set(Setting::programmablePleasingAlert, 0);
    store_.setText(Setting::pleasingAlertTune, defaultPleasingAlertTune());
  }

  // Each code is written back padded even when invalid; the first invalid code stops the check and
  // leaves later codes unnormalised.
  for (int n = 1; n <= applicable; ++n) {
    std::string text = code(n);
    const int result = normaliseCode(text);
    store_.setText(codeSetting(Setting::code01, n), text);
    if (result == Result::InvalidCode) {
      operator_.showMessage(Result::InvalidCode);
      return Result::InvalidCode;
    }
  }
  // Every code takes part, hidden rows and pages too.
  std::vector<std::string> entries;
  for (int n = 1; n <= 16; ++n) entries.push_back(code(n));
  if (isSecure()) entries.push_back(store_.text(Setting::TimeUpdateCapcode));
  // Entries are compared by exact text, and blank entries never clash.
  std::set<std::string> seen;
  for (const auto& entry : entries) {
    if (isBlankCode(entry)) continue;
    if (!seen.insert(entry).second) {
      operator_.showMessage(Result::DuplicateCodes);
      return Result::DuplicateCodes;
    }
  }

  context_.lastStoreResult = Result::Ok;
  normaliseFlags();

  // Codes 1 to 4 or 1 to 16, so codes 5 and 6 of a six-code pager are not scanned here.
  for (int n = 1; n <= (sixteen ? 16 : 4); ++n) {
    if (isPresentCode(code(n)) && codeType(n) == kMailDrop &&
        hasLetter(store_.text(codeSetting(Setting::function01, n)), 'T')) {
      operator_.showMessage(Result::ToneOnlyMaildrop);
      context_.lastStoreResult = Result::Stopped;
      return Result::Stopped;
    }
  }

  int result = Result::Ok;
  const int ideo = store_.get(Setting::ideoLanguage);
  // A stop here does not return early, so the memory check below still runs and can show its own
  // message.
  if (ideo != 0 && context_.hasAnyFirmware(firmware_set::kNoIdeographicMix)) {
    const CodeLetters letters = codeLetters(store_, context_);
    const bool a = letters.alpha, numeric = letters.numeric, ideographic = letters.ideographic;
    if (!personal || (ideographic && a)) {
      operator_.showMessage(Result::IdeographicMix);
      result = Result::Stopped;
    }
    // Ideographic with numeric sets 1 for language 1 and 2 for any other; alpha with numeric
    // clears it; otherwise it keeps its value.
    if (ideographic && numeric)
      store_.set(Setting::ideoNumericCanned, ideo == 1 ? 1 : 2);
    else if (a && numeric)
      store_.set(Setting::ideoNumericCanned, 0);
  }

  if (!someCodeIsNumeric(store_, context_)) store_.set(Setting::retainErroredNumeric, 0);

  if (pagerType() != 32) {
    const int memory = store_.get(Setting::memorySizeKB);
    const int personalSize = store_.get(Setting::personalMemorySizeCode);
    // Both sizes reading 32, or both reading 8, stops with NoMaildropMemory when a Mail Drop code
    // is present.
    const bool allPersonal = (memory == 32 && personalSize == 32) || (memory == 8 && personalSize == 8);
    if (allPersonal && mailDropCodeAmong(store_, inPagerGroup(pagerType(), PagerGroup::SixteenCode) ? 8 : 4)) {
      operator_.showMessage(Result::NoMaildropMemory);
      result = Result::Stopped;
    }
  }

  // The frequency check runs only when nothing stopped earlier; its own code is returned, while
  // lastStoreResult records only Ok or Stopped.
  if (result == Result::Ok && frequencyCheck_) result = frequencyCheck_();
  context_.lastStoreResult = result == Result::Ok ? Result::Ok : Result::Stopped;
  return result;
}

int CodePages::countFramesAndWarn() {
  std::set<long> frames;
  for (int n = 1; n <= applicableCodes(); ++n)
    if (!isBlankCode(code(n))) frames.insert(codeNumber(code(n)) % 8);
  if (frames.size() < 3) return kAnswerYes;
  return operator_.confirm(Result::ConfirmManyFrames);
}

int CodePages::sequentialStep() const {
  const int step = store_.get(Setting::noSequentialInc);
  // A stored increment of 0 or above 8 falls back to 1.
  return step >= 1 && step <= 8 ? step : 1;
}

bool CodePages::hasAdvancingCodes() const {
  for (int n = 1; n <= applicableCodes(); ++n)
    if (!isBlankCode(code(n)) && codeType(n) == kIndividual) return true;
  return false;
}

void CodePages::advanceSequentialCodes(int step) {
  for (int n = 1; n <= applicableCodes(); ++n) {
    if (isBlankCode(code(n)) || codeType(n) != kIndividual) continue;
    // Above seven digits the text would lose its last digit and could read
    // as a valid code; the highest seven-digit number still fails verification.
    const long next = std::min(codeNumber(code(n)) + step, kHighestCodeText);
    store_.setText(codeSetting(Setting::code01, n), codeText(next));
    view_.setText(view::codeControl("ed_code", n), code(n));
  }
  // On a secure pager the copy of code 1 is refreshed whether or not code 1 advanced.
  if (isSecure()) view_.setText(view::kCode1Copy, code(1));
}

}  // namespace kpps
