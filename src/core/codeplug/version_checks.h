#pragma once
// The layout version checks: an image must not be newer than the layout
// this program writes (R 8.12.00), and the flags that follow from a version.
#include "codeplug/codeplug_image.h"
#include "app/operator.h"
#include "common/result_codes.h"
#include "settings/settings_store.h"

namespace kpps {

inline constexpr CodeplugVersion kOwnCodeplugVersion = {1, 8, 12, 0};

// Versions above 8.2.5 keep the band split in the image.
bool bandSplitStoredIn(const CodeplugVersion& version);
// Layout major version 9: long alert, clock update and home-ID options.
bool isVersionMajor9(const CodeplugVersion& version);

// Result::Ok, or -107 when the image's M.N.S is above 8.12.00; either way
// args.versionText is the image's version ("R081300") for the message.
int checkCodeplugVersion(const CodeplugImage& image, MessageArgs& args);

// The layout version of the pager's own image (the verification read)
// against 8.12.00: 0 equal, 1 the pager's is higher, -1 lower. Sets
// versionMajor9 from it and args.versionText to "MM.NN.SS" for -93, which
// the read and program operations give for a result of 1.
int checkPagerVersion(const CodeplugImage& pagerReadImage, SettingsStore& store, MessageArgs& args);

}  // namespace kpps
