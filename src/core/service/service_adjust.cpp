/*
 * Keeps an edited copy of the adjust page's values, read once from the codeplug's settings, and
 * checks it against the field ranges. check and storeAndCheck work only on that copy.
 * applyAdjustValues writes it into a store, and programAdjustValues does so for a whole program
 * attempt, restoring the settings and image unless the program returns Result::Ok.
 */
#include "service/service_adjust.h"

#include <utility>

#include "codec/encode_context.h"
#include "codeplug/pager_types.h"
#include "common/result_codes.h"

namespace kpps {

bool usesLcdAdjust(int pagerType) { return inTypeSet(pagerType, kEnhanced); }

int adjustNumber(std::string_view text) { return numberOfText(text); }

ServiceAdjust::ServiceAdjust(const Codeplug& codeplug) : lcd_(usesLcdAdjust(codeplug.image.pagerType())) {
  const SettingsStore& s = codeplug.store;
  const int second = s.get(Setting::secondAdjustValue);
  // An index outside the 17 list items falls back to 0, so secondAdjust always indexes
  // kSecondAdjustItems.
  values_.secondAdjust = second >= 0 && second < int(kSecondAdjustItems.size()) ? second : 0;
  // The fields show decimal numbers whatever width the setting was given.
  values_.contrast = std::to_string(adjustNumber(s.text(Setting::contrastAdjustValue)));
  values_.iconContrast = std::to_string(adjustNumber(s.text(Setting::IconContrastAdjustValue)));
  values_.lcdAdjust1 = s.get(Setting::lcdAdjust1);
  // The backup starts equal to the values read, so restoreBackup before any takeBackup gives those
  // back.
  backup_ = values_;
}

std::vector<AdjustFailure> ServiceAdjust::check() const {
  std::vector<AdjustFailure> failures;
  if (adjustNumber(values_.contrast) > kTextContrastMax)
    failures.push_back({AdjustField::Contrast, Result::TextContrastRange15});
  if (adjustNumber(values_.iconContrast) > kIconContrastMax)
    failures.push_back({AdjustField::IconContrast, Result::IconContrastRange});
  if (lcd_ && (values_.lcdAdjust1 < 0 || values_.lcdAdjust1 > kLcdAdjustMax))
    failures.push_back({AdjustField::LcdAdjust, Result::TextContrastRange16});
  return failures;
}

std::vector<AdjustFailure> ServiceAdjust::storeAndCheck() {
  std::vector<AdjustFailure> failures = check();
  // Only the first failure's code is kept: with both contrasts out of range, errorState holds the
  // text contrast's code.
  errorState_ = failures.empty() ? Result::Ok : failures.front().code;
  return failures;
}

void applyAdjustValues(SettingsStore& store, const AdjustValues& values, bool lcdAdjust) {
  store.set(Setting::secondAdjustValue, values.secondAdjust);
  store.setText(Setting::contrastAdjustValue, values.contrast);
  store.setText(Setting::IconContrastAdjustValue, values.iconContrast);
  if (!lcdAdjust) return;
  store.set(Setting::lcdAdjust1, values.lcdAdjust1);
  // The second value is derived rather than edited: an LCD adjust of 5 stores 20.
  store.set(Setting::lcdAdjust2, values.lcdAdjust2());
}

int programAdjustValues(Codeplug& codeplug, const ServiceAdjust& adjust, const std::function<int()>& program) {
  if (const auto failures = adjust.check(); !failures.empty()) return failures.front().code;
  // However the attempt ends, an exception included, only a success keeps
  // the values.
  struct Attempt {
    Codeplug& codeplug;
    SettingsStore store;
    CodeplugImage image;
    bool succeeded = false;
    // Runs on a normal return and during an exception alike, so a thrown or failed program still
    // puts back the copies taken before applyAdjustValues changed anything.
    ~Attempt() {
      codeplug.serviceContrastEdited = false;
      if (succeeded) return;
      codeplug.store = std::move(store);
      codeplug.image = std::move(image);
    }
  } attempt{codeplug, codeplug.store, codeplug.image};
  applyAdjustValues(codeplug.store, adjust.values(), adjust.lcdAdjust());
  codeplug.serviceContrastEdited = true;
  const int r = program();
  // Any result other than Result::Ok counts as failure and restores the saved settings and image.
  attempt.succeeded = r == Result::Ok;
  return r;
}

}  // namespace kpps
