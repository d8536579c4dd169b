/*
 * Checks the sixteen code settings before programming: at least one present, at least one among
 * those the pager type uses, and none repeated, reporting the first failure in that order.
 */
#include "link/program_checks.h"

#include <set>
#include <string>
#include <string_view>

#include "codeplug/pager_types.h"
#include "common/result_codes.h"

namespace kpps {
namespace {

constexpr int kCodeSettings = 16;

// A code is there unless its text is blank or holds four blanks in a row.
bool isPresent(std::string_view code) {
  // So "  12" counts, but a text of spaces or "12    34" does not.
  return code.find_first_not_of(' ') != std::string_view::npos && code.find("    ") == std::string_view::npos;
}

int codesUsedBy(const Codeplug& codeplug) {
  const int type = codeplug.image.pagerType();
  // A converter-mode codeplug uses all sixteen codes whatever its type.
  if (inTypeSet(type, kEnhanced) || codeplug.converterMode) return kCodeSettings;
  return inTypeSet(type, kSixCodes) ? 6 : 4;
}

}  // namespace

int checkCodesBeforeProgramming(const Codeplug& codeplug) {
  const SettingsStore& store = codeplug.store;
  const int used = codesUsedBy(codeplug);
  bool any = false, anyUsed = false, repeated = false;
  std::set<std::string> seen;
  for (int n = 1; n <= kCodeSettings; ++n) {
    const std::string& code = store.text(nthSetting(Setting::code01, n - 1));
    if (!isPresent(code)) continue;
    any = true;
    anyUsed = anyUsed || n <= used;
    // Duplicates are counted among all present codes, used or not.
    repeated = repeated || !seen.insert(code).second;
  }
  if (!any) return Result::NoCode;
  if (!anyUsed) return Result::NoActiveCode;
  if (repeated) return Result::DuplicateCodes;
  return Result::Ok;
}

}  // namespace kpps
