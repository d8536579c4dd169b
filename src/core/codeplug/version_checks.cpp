/*
 * Compares a codeplug's layout version with the version this program writes, and derives the flags
 * that depend on it. Each check turns the version into one number with number() and compares those
 * numbers.
 */
#include "codeplug/version_checks.h"

#include "app/messages.h"

namespace kpps {
namespace {

// The comparison is strict, so 8.2.5 itself has no band split.
constexpr CodeplugVersion kLastVersionWithoutBandSplit = {0, 8, 2, 5};

}  // namespace

bool bandSplitStoredIn(const CodeplugVersion& version) {
  return version.number() > kLastVersionWithoutBandSplit.number();
}

bool isVersionMajor9(const CodeplugVersion& version) { return version.m == 9; }

int checkCodeplugVersion(const CodeplugImage& image, MessageArgs& args) {
  const CodeplugVersion version = CodeplugVersion::of(image);
  args.versionText = version.text();
  return version.number() > kOwnCodeplugVersion.number() ? Result::NewerCodeplug : Result::Ok;
}

int checkPagerVersion(const CodeplugImage& pagerReadImage, SettingsStore& store, MessageArgs& args) {
  const CodeplugVersion version = CodeplugVersion::of(pagerReadImage);
  // The setting is stored before the comparison, so it follows the pager's image even when the
  // versions differ.
  store.set(Setting::versionMajor9, isVersionMajor9(version) ? 1 : 0);
  args.versionText = layoutVersionText(version.m, version.n, version.s);
  const int pager = version.number(), own = kOwnCodeplugVersion.number();
  return pager == own ? 0 : pager > own ? 1 : -1;
}

}  // namespace kpps
