// The 2K codeplug converter of the engineer tools over a list of files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "common/result_codes.h"
#include "common/text_file.h"
#include "convert/batch_conversion.h"
#include "convert/model_conversion.h"
#include "defaults/factory_codeplug.h"
#include "files/srecord_reader.h"
#include "files/srecord_writer.h"

namespace kpps {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test its own scratch folder under the system temp directory, with "in"
// and "out" subfolders. The folder name carries the process id and the test name, so two runs or
// two tests never share a folder.
struct BatchConversion : ::testing::Test {
  void SetUp() override {
    folder = fs::temp_directory_path() / ("kpps_batch_" + std::to_string(getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Any folder left by an earlier run is cleared first, so the checks that an output file does
    // not exist start from an empty "out".
    fs::remove_all(folder);
    fs::create_directories(folder / "in");
    fs::create_directories(folder / "out");
  }
  void TearDown() override { fs::remove_all(folder); }

  // A factory codeplug file of `type` in the input folder.
  fs::path codeplugFile(const std::string& name, int type, const fs::path& in = "in") {
    auto cp = std::make_unique<Codeplug>();
    // EXPECT rather than ASSERT is used because this helper returns a path, and gtest's ASSERT
    // macros can only be used in functions that return void.
    EXPECT_EQ(makeFactoryCodeplug(*cp, type), 0);
    // The subfolder is created on demand because `in` can name folders other than "in", as the
    // same-name test does with "north" and "south".
    fs::create_directories(folder / in);
    const fs::path path = folder / in / name;
    EXPECT_TRUE(replaceFileWith(path, codeplugFileText(*cp)));
    return path;
  }

  // Root of the scratch tree: set in SetUp and removed whole in TearDown.
  fs::path folder;
};

// The four inputs are, in order, a codeplug, a text file that is not a codeplug, a path never
// written, and a second codeplug. The outcomes come back one per input in the same order, so index
// i of `expected` belongs to input i.
TEST_F(BatchConversion, ConvertsEachGoodFileAndNamesEachFailure) {
  const fs::path good1 = codeplugFile("site.cp", 49);
  const fs::path bad = folder / "in" / "notes.cp";
  ASSERT_TRUE(replaceFileWith(bad, "hello\n"));
  const fs::path missing = folder / "in" / "gone.cp";
  const fs::path good2 = codeplugFile("older.cp", 48);

  const auto outcomes = convertFiles({good1, bad, missing, good2}, folder / "out");

  ASSERT_EQ(outcomes.size(), 4u);
  const int expected[] = {Result::Ok, Result::InvalidArchive, Result::Stopped, Result::Ok};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(outcomes[i].result, expected[i]) << i;
  // Each output is named after its input with "PSD8.064M_" in front. It holds 2048 data bytes, and
  // converting its text to layout C again gives the kLayoutCType pager type.
  for (const char* name : {"PSD8.064M_site.cp", "PSD8.064M_older.cp"}) {
    const auto text = readTextFile(folder / "out" / name);
    ASSERT_TRUE(text) << name;
    const auto parsed = parseCodeplugFile(*text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->dataBytes, 2048u);
    EXPECT_EQ(convertFileToLayoutC(*text).codeplug->image.pagerType(), kLayoutCType);
  }
  // A failed input leaves no output file behind.
  EXPECT_FALSE(fs::exists(folder / "out" / "PSD8.064M_notes.cp"));
  EXPECT_FALSE(fs::exists(folder / "out" / "PSD8.064M_gone.cp"));

  // If any file failed, the summary is an ERROR with a count line and one "<path>: <reason>" line
  // per failure. A missing file reads "does not exist.", and the reason is checked to be non-empty
  // so the line carries text.
  const MessageText summary = batchSummary(outcomes);
  EXPECT_EQ(summary.caption, "ERROR");
  EXPECT_EQ(summary.icon, MessageIcon::Error);
  EXPECT_NE(summary.text.find("Converted 2 of 4 files."), std::string::npos);
  EXPECT_NE(summary.text.find(missing.string() + ": does not exist."), std::string::npos);
  EXPECT_NE(summary.text.find(bad.string() + ": " + outcomes[1].reason), std::string::npos);
  EXPECT_FALSE(outcomes[1].reason.empty());
}

// "Converted - OK" appears only when nothing failed. An empty list also gets it, since 0 of 0
// files failed.
TEST_F(BatchConversion, SaysConvertedOkOnlyWhenEveryFileConverted) {
  const auto outcomes = convertFiles({codeplugFile("a.cp", 49), codeplugFile("b.cp", 49)}, folder / "out");
  const MessageText summary = batchSummary(outcomes);
  EXPECT_EQ(summary.text, "Converted - OK");
  EXPECT_EQ(summary.caption, "INFORMATION");
  EXPECT_EQ(batchSummary(convertFiles({}, folder / "out")).text, "Converted - OK");
}

// Inputs with the same file name from different folders map to the same output name. The second
// one is refused rather than overwriting the first, and its outcome still reports the output path
// it would have taken.
TEST_F(BatchConversion, ASecondFileOfTheSameNameDoesNotReplaceTheFirstOutput) {
  const fs::path first = codeplugFile("site.cp", 49, "north");
  const fs::path second = codeplugFile("site.cp", 48, "south");
  const auto outcomes = convertFiles({first, second}, folder / "out");
  EXPECT_EQ(outcomes[0].result, Result::Ok);
  EXPECT_NE(outcomes[1].result, Result::Ok);
  EXPECT_EQ(outcomes[1].output, folder / "out" / "PSD8.064M_site.cp");
}

// An empty path, the root, a folder that does not exist and a regular file are each reported as a
// problem. The fixture's existing "out" folder is not.
TEST_F(BatchConversion, RefusesAnOutputFolderThatCannotTakeTheFiles) {
  const fs::path file = codeplugFile("a.cp", 49);
  for (const fs::path& refused : {fs::path(), fs::path("/"), folder / "none", file})
    EXPECT_TRUE(outputFolderProblem(refused)) << refused;
  EXPECT_FALSE(outputFolderProblem(folder / "out"));
}

}  // namespace
}  // namespace kpps
