// kpps dump --raw on hand-made binary images.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

struct CliRun {
  int status;
  std::string out;
};

// Runs the CLI through popen with stderr discarded and reads stdout to end of file; the returned
// status is pclose's status passed through WEXITSTATUS.
CliRun runKpps(const std::string& args) {
  const std::string command = std::string(KPPS_CLI_PATH) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), out};
}

// Writes the bytes under a fixed name in the system temporary folder, so each run overwrites the
// previous file; returns the path for the command line.
std::string writeImage(const std::string& name, std::vector<unsigned char> bytes) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path.string();
}

TEST(CmdDump, RawImagesOfSeveralLayouts) {
  // Per case: pager type, image size, offset of the first code slot, the layout letter expected in
  // the JSON, and the code01 text expected there.
  struct Case { int type; std::size_t size; std::size_t slot1; const char* layout; const char* code; };
  const Case cases[] = {{116, 1024, 0x300, "B", "0000125"}, {151, 2048, 0x754, "E", "250"},
                        {180, 4096, 0xf54, "H", "250"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<unsigned char> image(c.size, 0);
    // Byte 1 holds the pager type.
    image[1] = static_cast<unsigned char>(c.type);
    // With 0xC0 in the next byte, these are the version bytes the JSON must report as "R081200".
    image[0x096] = 0x18;
    image[0x097] = 0xC0;
    // The same two bytes in the code slot give "0000125" under layout B but "250" under layouts E
    // and H.
    image[c.slot1 + 1] = 0x03;
    image[c.slot1 + 2] = 0xE8;
    image[0x05d] = 0xFF;  // a serial number byte that is not UTF-8
    const CliRun run = runKpps("dump --raw " + writeImage("kpps_dump_" + std::to_string(c.type) + ".bin", image));
    ASSERT_EQ(run.status, 0);
    const nlohmann::json out = nlohmann::json::parse(run.out);
    EXPECT_EQ(out["pagerType"], c.type);
    EXPECT_EQ(out["layout"], c.layout);
    EXPECT_EQ(out["codeplugVersion"], "R081200");
    EXPECT_EQ(out["settings"]["code01"], c.code);
    EXPECT_TRUE(out["settings"]["freqBand"].is_number());
    EXPECT_TRUE(out["settings"]["function01"].is_string());
  }
}

// A version byte of 0xC1 instead of 0xC0 and a type with no layout both exit with 1; leaving out
// the file name is an argument error and exits with 2.
TEST(CmdDump, RefusedImages) {
  std::vector<unsigned char> newer(2048, 0);
  newer[1] = 150;
  newer[0x096] = 0x18;
  newer[0x097] = 0xC1;
  EXPECT_EQ(runKpps("dump --raw " + writeImage("kpps_dump_newer.bin", newer)).status, 1);
  std::vector<unsigned char> foreign(1024, 0);
  foreign[1] = 100;
  EXPECT_EQ(runKpps("dump --raw " + writeImage("kpps_dump_foreign.bin", foreign)).status, 1);
  EXPECT_EQ(runKpps("dump --raw").status, 2);
}

}  // namespace
