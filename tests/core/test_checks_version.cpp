// The layout version checks of images and of the pager's own image.
#include <gtest/gtest.h>

#include "codec/codec.h"
#include "codeplug/version_checks.h"
#include "file_test_support.h"
#include "app/messages.h"
#include "defaults/defaults.h"

namespace kpps {
namespace {

// Builds a default image with only the two version bytes set.
CodeplugImage imageOfVersion(Byte first, Byte second) {
  CodeplugImage image;
  image.at(head::kVersion) = first;
  image.at(head::kVersion + 1) = second;
  return image;
}

// One version row: the two version bytes, the codeplug check's result and text, the pager check's
// result and text, and the flags expected for band split and major 9.
struct VersionCase {
  Byte first, second;
  int codeplugResult;  // checkCodeplugVersion
  const char* text;
  int pagerResult;     // checkPagerVersion
  const char* pagerText;
  bool bandSplitStored, major9;
};

// Bytes 0x18 0xC0 read "R081200", and 0x28 0xBF reads "B081115". The codeplug check refuses
// anything newer than R081200. The pager check gives 0 for the same layout, 1 for newer and -1 for
// older. The band split is stored from R080206 on, and only 0x19 0x00 is major 9.
const VersionCase kVersions[] = {
    {0x18, 0xC0, Result::Ok, "R081200", 0, "08.12.00", true, false},
    {0x18, 0xC1, Result::NewerCodeplug, "R081201", 1, "08.12.01", true, false},
    {0x19, 0x00, Result::NewerCodeplug, "R090000", 1, "09.00.00", true, true},
    {0x28, 0xBF, Result::Ok, "B081115", -1, "08.11.15", true, false},
    {0x18, 0x26, Result::Ok, "R080206", -1, "08.02.06", true, false},
    {0x18, 0x25, Result::Ok, "R080205", -1, "08.02.05", false, false},
    {0x17, 0xFF, Result::Ok, "R071515", -1, "07.15.15", false, false},
};

TEST(CodeplugVersion, NewerLayoutsAreRefusedWithTheirVersionText) {
  for (const VersionCase& c : kVersions) {
    SCOPED_TRACE(c.text);
    MessageArgs args;
    EXPECT_EQ(checkCodeplugVersion(imageOfVersion(c.first, c.second), args), c.codeplugResult);
    EXPECT_EQ(args.versionText, c.text);
    const CodeplugVersion version = CodeplugVersion::fromBytes(c.first, c.second);
    EXPECT_EQ(bandSplitStoredIn(version), c.bandSplitStored);
    EXPECT_EQ(isVersionMajor9(version), c.major9);
  }
  MessageArgs args;
  checkCodeplugVersion(imageOfVersion(0x18, 0xC1), args);
  EXPECT_EQ(messageFor(-107, args).text,
            "The File was created by newer PPS then you.\nCodeplug Version : R081201\nPlease update your PPS software.\n");
}

// decodeImage applies the same version check before decoding. The flags are compared only for
// images it accepts.
TEST(CodeplugVersion, DecoderRefusesNewerLayoutsAndSetsTheFlags) {
  for (const VersionCase& c : kVersions) {
    SCOPED_TRACE(c.text);
    Codeplug codeplug = test::sampleCodeplug(152);
    codeplug.image.at(head::kVersion) = c.first;
    codeplug.image.at(head::kVersion + 1) = c.second;
    loadDefaultSettings(codeplug, 152);
    EXPECT_EQ(decodeImage(codeplug), c.codeplugResult);
    if (c.codeplugResult != Result::Ok) continue;
    EXPECT_EQ(codeplug.store.get(Setting::bandSplitStored), c.bandSplitStored);
    EXPECT_EQ(codeplug.store.get(Setting::versionMajor9), c.major9);
  }
}

TEST(PagerVersion, ComparesWithTheOwnLayoutAndSetsMajor9) {
  for (const VersionCase& c : kVersions) {
    SCOPED_TRACE(c.text);
    SettingsStore store;
    // The flag is preset to the opposite value, so the check is seen to write it.
    store.set(Setting::versionMajor9, c.major9 ? 0 : 1);
    MessageArgs args;
    EXPECT_EQ(checkPagerVersion(imageOfVersion(c.first, c.second), store, args), c.pagerResult);
    EXPECT_EQ(args.versionText, c.pagerText);
    EXPECT_EQ(store.get(Setting::versionMajor9), c.major9);
  }
  // -93 prints the pager's version in the dotted form, here "08.12.01".
  MessageArgs args;
  SettingsStore store;
  checkPagerVersion(imageOfVersion(0x18, 0xC1), store, args);
  EXPECT_EQ(messageFor(-93, args).text,
            "This pager has been programmed with a later PPS version. \n08.12.01\nIt cannot be read by this PPS.\n");
}

}  // namespace
}  // namespace kpps
