// kpps convert, run as the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "files/srecord_writer.h"
#include "defaults/factory_codeplug.h"
#include "file_test_support.h"
#include "legacy_test_support.h"

namespace kpps {
namespace {

using test::ScratchFolder;

struct KppsRun {
  int status;
  std::string out, err;
};

// Builds one shell command that first changes into the scratch folder, so relative file names in
// the arguments resolve there, then runs the CLI with stdout and stderr redirected into files in
// that same folder and reads both back. The arguments are pasted in unquoted, so the shell splits
// them into separate words.
KppsRun kpps(const ScratchFolder& folder, const std::string& arguments) {
  const auto out = folder / "stdout.txt";
  const auto err = folder / "stderr.txt";
  const std::string command = "cd '" + folder.path().string() + "' && '" KPPS_CLI_PATH "' " + arguments + " >'" +
                              out.string() + "' 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  // A run ended by a signal reports -1, so it can never match the expected 0, 1 or 2.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out), test::readBytes(err)};
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(KppsConvert, LegacyAndModelConversionsPassDump) {
  ScratchFolder folder;
  auto legacy = std::make_unique<Codeplug>();
  // From this image, the dump later expects code01 "1234567" and frequency "152.5250".
  test::fillLegacyImage(legacy->image, 34, 1'525'250);
  legacy->store.set(Setting::memorySizeKB, 32);
  test::writeBytes(folder / "legacy.cp", test::legacyFileText(*legacy));
  auto older = std::make_unique<Codeplug>();
  // The type 49 factory codeplug is the input for the model conversions below.
  ASSERT_EQ(makeFactoryCodeplug(*older, 49), 0);
  test::writeBytes(folder / "a49.cp", codeplugFileText(*older));

  // Without --to, a legacy file becomes type 49, as the dump of l49.cp shows, and the CLI reports
  // the conversion on stderr.
  const KppsRun toType49 = kpps(folder, "convert legacy.cp -o l49.cp");
  ASSERT_EQ(toType49.status, 0) << toType49.err;
  EXPECT_TRUE(has(toType49.err, "Converting codeplug format.")) << toType49.err;
  const KppsRun dump49 = kpps(folder, "dump l49.cp");
  EXPECT_EQ(dump49.status, 0) << dump49.err;
  EXPECT_TRUE(has(dump49.out, "\"pagerType\": 49"));
  EXPECT_TRUE(has(dump49.out, "\"code01\": \"1234567\""));
  EXPECT_TRUE(has(dump49.out, "\"frequency\": \"152.5250\""));

  // Either model name gives pager type 145; only modelCode differs (vanta 2, orrin 3).
  for (const char* model : {"vanta", "orrin"}) {
    SCOPED_TRACE(model);
    const KppsRun run = kpps(folder, std::string("convert a49.cp --to ") + model + " -o m.cp");
    ASSERT_EQ(run.status, 0) << run.err;
    const KppsRun dump = kpps(folder, "dump m.cp");
    EXPECT_EQ(dump.status, 0);
    EXPECT_TRUE(has(dump.out, "\"pagerType\": 145"));
    EXPECT_TRUE(has(dump.out, std::string("\"modelCode\": ") + (std::string(model) == "vanta" ? "2" : "3")));
  }
  // A legacy codeplug goes all the way in one command.
  ASSERT_EQ(kpps(folder, "convert legacy.cp --to orrin -o lo.cp").status, 0);
  EXPECT_TRUE(has(kpps(folder, "dump lo.cp").out, "\"code01\": \"1234567\""));
}

// Codec refusals exit with 1 and a "kpps: error" line; argument errors (an unknown model, no -o)
// exit with 2. In no case may out.cp appear.
TEST(KppsConvert, RefusedInputs) {
  ScratchFolder folder;
  test::writeBytes(folder / "h.cp", codeplugFileText(test::writtenCodeplug(145)));
  auto legacy = std::make_unique<Codeplug>();
  test::fillLegacyImage(legacy->image, 34, 1'525'250);
  const std::string text = test::legacyFileText(*legacy);
  // Cutting the text before the last "S113" record leaves an incomplete file, which is refused
  // with -30 just like a file that holds no records.
  test::writeBytes(folder / "short.cp", text.substr(0, text.rfind("S113")));
  test::writeBytes(folder / "nocp.cp", "hello\n");
  struct Case {
    const char* arguments;
    int status;
    const char* err;
  } cases[] = {
      {"convert h.cp --to vanta -o out.cp", 1, "kpps: error -119: ERROR: Invalid Remodulator base file."},
      {"convert short.cp -o out.cp", 1, "kpps: error -30:"},
      {"convert nocp.cp --to orrin -o out.cp", 1, "kpps: error -30:"},
      {"convert h.cp --to mars -o out.cp", 2, "kpps convert: "},
      {"convert h.cp --to vanta", 2, "kpps convert: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const KppsRun run = kpps(folder, c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(has(run.err, c.err)) << run.err;
    // Every case writes to the same out.cp, so this check after each run shows that no refused run
    // left a file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.cp"));
  }
}

}  // namespace
}  // namespace kpps
