// The codeplug file format: writer, quick test, strict and lenient readers,
// record-filling writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "files/record_filler.h"
#include "files/srecord_format.h"
#include "files/srecord_reader.h"
#include "files/srecord_writer.h"
#include "file_test_support.h"

namespace kpps {
namespace {

using test::sampleCodeplug;

// Checks the codeplug S-record format end to end: the writer's record layout and header, the quick
// content test, the strict reader with its accepted variants and refusals, the padded reader that
// forces type 113, and the record-filling writer. Most tests write a sample codeplug to text,
// split it into lines, edit lines, join them and read the result back. After the header, record k
// sits on line k + 1 at address 0x10 * k. readCodeplugFile returns the pager type, or 0 on
// refusal, and a refusal must leave the target codeplug unchanged; parseCodeplugFile and
// readCodeplugText return optionals instead, the latter with a reason text.
std::vector<std::string> splitLines(const std::string& text, const std::string& end = "\r\n") {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t pos; (pos = text.find(end, start)) != std::string::npos; start = pos + end.size())
    out.push_back(text.substr(start, pos - start));
  // Every piece must end in a line end, so text left after the last one fails the test; empty text
  // gives no lines and passes.
  EXPECT_EQ(start, text.size()) << "text does not end with a line end";
  return out;
}

std::string joinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  // Advancing past the inserted text keeps replacements that contain the searched text, such as
  // "\r\n" to "\r\n\r\n", from being found again without end.
  for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
    text.replace(pos, from.size(), to);
  return text;
}

TEST(CodeplugFileWriter, ZeroImageOf1024Bytes) {
  Codeplug codeplug;
  codeplug.image.setPagerType(49);
  const auto lines = splitLines(codeplugFileText(codeplug));
  // 1024 bytes in 16-byte records gives 64 data lines, plus the header and the terminator.
  ASSERT_EQ(lines.size(), 1u + 64u + 1u);
  // lines[2] is the second data record, address 0x0010, whose 16 zero bytes give 32 zero digits.
  EXPECT_EQ(lines[2], "S1130010" + std::string(32, '0') + "DC");
  EXPECT_EQ(lines.back(), "S9030000FC");
}

TEST(CodeplugFileWriter, HeaderRecord) {
  EXPECT_EQ(headerRecord(0, 32, 177), "S0090000004C583420B14D");
  const auto lines = splitLines(codeplugFileText(sampleCodeplug(177, 0, 32)));
  // The writer's first line equals headerRecord built from the same three values the sample was
  // made from.
  EXPECT_EQ(lines.front(), "S0090000004C583420B14D");
}

TEST(CodeplugFileWriter, RecordCountFollowsThePagerType) {
  struct Case { int type; std::size_t records; };
  // Legacy 768-byte types and unknown types are written as 1024 bytes.
  const Case cases[] = {{49, 64}, {112, 64}, {32, 64}, {kNoPagerType, 64}, {113, 128},
                        {145, 128}, {159, 128}, {177, 256}, {180, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto lines = splitLines(codeplugFileText(sampleCodeplug(c.type)));
    // A 4096-byte type such as 177 gives 256 records plus two lines; a 2048-byte type gives 128
    // plus two.
    ASSERT_EQ(lines.size(), c.records + 2);
    for (std::size_t r = 0; r < c.records; ++r) {
      char address[24];
      std::snprintf(address, sizeof address, "%04zX", r * 16);
      // Data records run consecutively from 0000 in steps of 16, for example record 64 at "0400".
      EXPECT_EQ(lines[r + 1].substr(0, 8), std::string("S113") + address);
      // "S1", the count 13, four address digits, 32 data digits and two checksum digits make 42
      // characters.
      EXPECT_EQ(lines[r + 1].size(), 42u);
    }
  }
}

// The standard S-record tool accepts what the writer produces.
TEST(CodeplugFileWriter, PassesSrecInfo) {
  // The tool's exit status is the only check, so the test is skipped where srec_info is not on the
  // path.
  if (std::system("command -v srec_info >/dev/null 2>&1") != 0) GTEST_SKIP() << "srec_info missing";
  test::ScratchFolder folder;
  for (int type : {49, 145, 177}) {
    SCOPED_TRACE(type);
    const auto path = folder / ("t" + std::to_string(type) + ".cp");
    ASSERT_EQ(writeCodeplugFile(sampleCodeplug(type), path), Result::Ok);
    const std::string command = "srec_info '" + path.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
}

TEST(CodeplugFileReader, QuickTest) {
  struct Case { const char* text; bool accepted; };
  const Case cases[] = {
      {"S0090000004C583420B14D\r\nS1130000", true},
      {"S1\n", true},          // a piece of 3 characters
      {"S1", false},           // too short
      {"S0", false},
      {"123456789S1130000\n", true},  // second piece of a long line
      {"12345678S1130000\n", false},  // "S1" inside a piece
      {"", false},
      {"hello\nworld\n", false},
  };
  // The two long-line cases differ only by one leading digit, which pins the exact position at
  // which a record start is still recognised.
  for (const Case& c : cases) EXPECT_EQ(isCodeplugFile(c.text), c.accepted) << c.text;
}

TEST(CodeplugFileReader, ReadsWhatTheWriterWrote) {
  for (int type : {113, 145, 152, 177}) {
    SCOPED_TRACE(type);
    const Codeplug original = sampleCodeplug(type, 0, 32);
    Codeplug loaded;
    ASSERT_EQ(readCodeplugFile(loaded, codeplugFileText(original)), type);
    EXPECT_EQ(loaded.image, original.image);
    EXPECT_EQ(loaded.image.pagerType(), type);
    // The sample's first value, 0, ends up as ideoLanguage; at that language the canned range is
    // reset to "0000", as the canned-range test shows.
    EXPECT_EQ(loaded.store.get(Setting::ideoLanguage), 0);
    EXPECT_EQ(loaded.store.get(Setting::memorySizeKB), 32);
    EXPECT_EQ(loaded.store.get(Setting::maildropMemory), 1);
    EXPECT_EQ(loaded.store.text(Setting::startCannedMsg), "0000");
  }
}

TEST(CodeplugFileReader, LineEndsAndPlacement) {
  const Codeplug original = sampleCodeplug(177);
  const std::string crlf = codeplugFileText(original);
  // First record at 0x0100 instead of 0x0000: the data still load from offset 0.
  const Codeplug shifted = [&] {
    std::string text = splitLines(crlf).front() + "\r\n";
    for (std::size_t offset = 0; offset < 4096; offset += 16)
      text += srec::dataRecord(unsigned(offset + 0x100), original.image.span(offset, 16)) + "\r\n";
    Codeplug c;
    EXPECT_EQ(readCodeplugFile(c, text), 177);
    return c;
  }();
  EXPECT_EQ(shifted.image, original.image);

  const std::string variants[] = {
      replaceAll(crlf, "\r\n", "\n"),         // LF only
      replaceAll(crlf, "\r\n", "\r"),         // CR only
      replaceAll(crlf, "S9030000FC\r\n", ""),  // no terminator
      replaceAll(crlf, "\r\n", "\r\n\r\n"),   // blank lines between records
  };
  for (const std::string& text : variants) {
    Codeplug loaded;
    ASSERT_EQ(readCodeplugFile(loaded, text), 177);
    EXPECT_EQ(loaded.image, original.image);
  }
}

// Every rejection leaves the codeplug exactly as it was.
TEST(CodeplugFileReader, RejectionsLeaveTheCodeplugUntouched) {
  const std::string good = codeplugFileText(sampleCodeplug(177));
  const auto lines = splitLines(good);
  // Applies one edit to a copy of the good lines and rejoins them with CRLF.
  auto edited = [&](const std::function<void(std::vector<std::string>&)>& edit) {
    auto copy = lines;
    edit(copy);
    return joinLines(copy);
  };
  auto fileOf = [](Codeplug codeplug, const std::function<void(CodeplugImage&)>& edit) {
    edit(codeplug.image);
    return codeplugFileText(codeplug);
  };
  // A full record of 0xFF bytes, used for the record placed at 0x1000, just past a 4096-byte
  // image.
  std::vector<Byte> ffs(16, 0xFF);

  struct Case { const char* what; std::string text; };
  const Case cases[] = {
      {"changed data digit", edited([](auto& l) { l[5][12] = l[5][12] == '0' ? '1' : '0'; })},
      {"changed checksum digit", edited([](auto& l) { l[5][41] = l[5][41] == '0' ? '1' : '0'; })},
      {"record one digit short", edited([](auto& l) { l[5].erase(20, 1); })},
      {"record one byte long", edited([](auto& l) { l[5].insert(20, "00"); })},
      {"non-hex digit", edited([](auto& l) { l[5][12] = 'G'; })},
      {"byte count below 3", edited([](auto& l) { l[5] = "S1020000FD"; })},
      {"short header", edited([](auto& l) { l[0] = "S0030000FC"; })},
      {"header without memory and type", edited([](auto& l) { l[0] = "S0090000004C5834"; })},
      {"one record missing", edited([](auto& l) { l.erase(l.begin() + 7); })},
      {"one record too many", edited([](auto& l) { l.insert(l.begin() + 7, l[7]); })},
      {"data beyond 4096 bytes",
       edited([&](auto& l) { l.insert(l.end() - 1, srec::dataRecord(0x1000, ffs)); })},
      {"major version 9 for type 113",
       fileOf(sampleCodeplug(113), [](CodeplugImage& i) { i.at(head::kVersion) = 0x19; })},
      {"type 0 in the data",
       fileOf(sampleCodeplug(177), [](CodeplugImage& i) { i.at(head::kPagerType) = 0; })},
      {"2048 bytes of type 177",
       fileOf(sampleCodeplug(145), [](CodeplugImage& i) { i.at(head::kPagerType) = 177; })},
  };

  // The starting codeplug differs from a default one in image, legacy image and store, so any
  // write made during a refusal shows in the comparisons below.
  Codeplug before = sampleCodeplug(145, 2, 8);
  before.legacyImage.at(3) = 0x42;
  before.store.setText(Setting::startCannedMsg, "7821");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(parseCodeplugFile(c.text).has_value());
    Codeplug codeplug = before;
    EXPECT_EQ(readCodeplugFile(codeplug, c.text), 0);
    EXPECT_EQ(codeplug.image, before.image);
    EXPECT_EQ(codeplug.legacyImage, before.legacyImage);
    EXPECT_EQ(codeplug.store, before.store);
  }
}

// Every byte of the image comes from exactly one record; a refused file
// says which rule it broke.
TEST(CodeplugFileReader, EveryByteIsCoveredExactlyOnce) {
  const Codeplug original = sampleCodeplug(145);
  // Type 145 gives 2048 bytes in 128 records, so lines[6] holds address 0x0050.
  const auto lines = splitLines(codeplugFileText(original));  // line k + 1 holds 0x10 * k
  const std::vector<Byte> zeros(16, 0);
  // The modulo keeps the span inside the 2048-byte image for any address given.
  auto record = [&](unsigned address) { return srec::dataRecord(address, original.image.span(address % 2048, 16)); };
  auto edited = [&](const std::function<void(std::vector<std::string>&)>& edit) {
    auto copy = lines;
    edit(copy);
    return joinLines(copy);
  };
  struct Case { const char* what; std::string text; const char* reason; };
  const Case cases[] = {
      // The byte count is right in each: only coverage tells them apart.
      {"gap", edited([&](auto& l) { l[6] = srec::dataRecord(0x0800, zeros); }), "gap at 0x0050"},
      {"duplicate", edited([&](auto& l) { l[6] = l[5]; }), "duplicate record at 0x0040"},
      {"overlap", edited([&](auto& l) { l[6] = record(0x0048); }), "overlapping record at 0x0048"},
      {"checksum", edited([](auto& l) { l[5][41] = l[5][41] == '0' ? '1' : '0'; }), "bad checksum on line 6"},
      {"malformed", edited([](auto& l) { l[5].erase(20, 1); }), "malformed record on line 6"},
      {"header", edited([](auto& l) { l[0] = "S0030000FC"; }), "bad header record on line 1"},
      {"size", edited([](auto& l) { l.erase(l.begin() + 7); }), "2032 data bytes: the size does not match pager type 145"},
      {"no records", "hello\r\n", "not an S-record file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string reason;
    EXPECT_FALSE(readCodeplugText(c.text, &reason).has_value());
    EXPECT_EQ(reason, c.reason);
  }
  // The records in any order still load.
  auto reversed = lines;
  // Only the data records are reversed; the header stays first and the terminator last.
  std::reverse(reversed.begin() + 1, reversed.end() - 1);
  const auto loaded = readCodeplugText(joinLines(reversed));
  ASSERT_TRUE(loaded.has_value());
  // Compares the loaded data with the first 2048 bytes of the sample image.
  EXPECT_TRUE(std::equal(original.image.span(0, 2048).begin(), original.image.span(0, 2048).end(), loaded->data.begin()));
}

TEST(CodeplugFileReader, MajorVersion9IsAllowedForSomeTypes) {
  for (int type : {145, 146, 149, 150, 177, 178, 179, 180}) {
    Codeplug codeplug = sampleCodeplug(type);
    // Sets the version byte to 0x19, the value that the type 113 case above refuses.
    codeplug.image.at(head::kVersion) = 0x19;
    Codeplug loaded;
    EXPECT_EQ(readCodeplugFile(loaded, codeplugFileText(codeplug)), type);
  }
}

// A file of 768-byte data records (which the writer never produces).
std::string legacyFile(const std::string& header, int type, Byte languageByte = 0) {
  // 768 bytes in 16-byte records give 48 data records.
  std::vector<Byte> image(768, 0);
  image[head::kPagerType] = Byte(type);
  // The language byte goes in at offset 0x071; the cases pass values shifted two bits left, such
  // as 17 << 2.
  image[0x071] = languageByte;
  std::string text = header + "\r\n";
  for (std::size_t offset = 0; offset < image.size(); offset += 16)
    text += srec::dataRecord(unsigned(offset), std::span(image).subspan(offset, 16)) + "\r\n";
  return text + "S9030000FC\r\n";
}

TEST(CodeplugFileReader, LegacyImagesAndHeaderForms) {
  // An older header form: 32 characters, character 31 names the memory size.
  const std::string oldHeader2 = "S0" + std::string(29, '0') + "2";
  // A header of all zeros in the older form stands for 8 KB.
  const std::string oldHeader8 = "S0" + std::string(30, '0');
  struct Case {
    const char* what;
    std::string text;
    int ideoLanguage, memorySizeKB, maildropMemory, headerType;
  };
  const Case cases[] = {
      {"type 32, current header", legacyFile(headerRecord(0, 8, 32), 32), 0, 8, 0, 32},
      {"type 35 is language class 4", legacyFile(headerRecord(0, 32, 35), 35), 4, 32, 1, 35},
      {"type 34 with the Thai code", legacyFile(headerRecord(0, 8, 34), 34, 18 << 2), 3, 8, 0, 34},
      {"type 34 without it", legacyFile(headerRecord(1, 8, 34), 34, 17 << 2), 1, 8, 0, 34},
      {"old header, 2 KB", legacyFile(oldHeader2, 32), 0, 2, 0, 32},
      {"old header, 8 KB", legacyFile(oldHeader8, 32), 0, 8, 0, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Codeplug codeplug;
    // Preset to 1, so the cases that expect 0 show the reader wrote the value.
    codeplug.store.set(Setting::maildropMemory, 1);
    const auto contents = parseCodeplugFile(c.text);
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->headerType, c.headerType);
    const int type = readCodeplugFile(codeplug, c.text);
    ASSERT_NE(type, 0);
    EXPECT_EQ(codeplug.legacyImage.pagerType(), type);
    EXPECT_EQ(codeplug.legacyImage.at(head::kPagerType), type);
    // Legacy data load into legacyImage only; the current image keeps its default.
    EXPECT_EQ(codeplug.image, CodeplugImage());
    EXPECT_EQ(codeplug.store.get(Setting::ideoLanguage), c.ideoLanguage);
    EXPECT_EQ(codeplug.store.get(Setting::memorySizeKB), c.memorySizeKB);
    EXPECT_EQ(codeplug.store.get(Setting::maildropMemory), c.maildropMemory);
  }
}

TEST(CodeplugFileReader, CannedRangeFollowsTheLanguage) {
  for (int language : {0, 1, 2, 3}) {
    SCOPED_TRACE(language);
    Codeplug codeplug;
    codeplug.store.setText(Setting::startCannedMsg, "1234");
    codeplug.store.setText(Setting::endCannedMsg, "5678");
    ASSERT_EQ(readCodeplugFile(codeplug, codeplugFileText(sampleCodeplug(145, language))), 145);
    // Only languages 1 and 2 keep the operator's canned range; 0 and 3 reset both ends to "0000".
    const bool ideographic = language == 1 || language == 2;
    EXPECT_EQ(codeplug.store.text(Setting::startCannedMsg), ideographic ? "1234" : "0000");
    EXPECT_EQ(codeplug.store.text(Setting::endCannedMsg), ideographic ? "5678" : "0000");
  }
}

TEST(PaddedCodeplugFileReader, ForcesType113AndIgnoresChecksums) {
  Codeplug source = sampleCodeplug(145, 2, 32);
  auto lines = splitLines(codeplugFileText(source));
  // Spoils the checksum of every third data record, starting with the first; the bound skips the
  // terminator.
  for (std::size_t i = 1; i + 1 < lines.size(); i += 3)  // spoil some checksums
    lines[i].replace(40, 2, lines[i].substr(40) == "00" ? "01" : "00");
  const std::string text = joinLines(lines);
  Codeplug codeplug;
  codeplug.store.setText(Setting::startCannedMsg, "7821");
  codeplug.store.set(Setting::maildropMemory, 0);
  ASSERT_EQ(readPaddedCodeplugFile(codeplug, text), 113);
  // The expected image is the source with its type byte also set to 113.
  source.image.at(head::kPagerType) = 113;
  EXPECT_EQ(codeplug.image.at(head::kPagerType), 113);
  EXPECT_TRUE(std::equal(codeplug.image.all().begin(), codeplug.image.all().end(),
                         source.image.all().begin()));
  EXPECT_EQ(codeplug.image.pagerType(), 113);
  EXPECT_EQ(codeplug.store.get(Setting::ideoLanguage), 2);
  EXPECT_EQ(codeplug.store.get(Setting::memorySizeKB), 32);
  // Preset to 0 and still 0, so this reader leaves maildropMemory untouched.
  EXPECT_EQ(codeplug.store.get(Setting::maildropMemory), 0);  // never set by this reader
  EXPECT_EQ(codeplug.store.text(Setting::startCannedMsg), "0000");

  // The strict reader refuses the same text.
  EXPECT_EQ(readCodeplugFile(codeplug, text), 0);
}

TEST(PaddedCodeplugFileReader, SizeMustBe2048Or4096) {
  for (int type : {49, 145, 177}) {
    SCOPED_TRACE(type);
    Codeplug codeplug;
    // 1024 bytes are refused; 2048 and 4096 bytes are both read as type 113.
    const int expected = type == 49 ? 0 : 113;  // 1024 bytes are refused
    EXPECT_EQ(readPaddedCodeplugFile(codeplug, codeplugFileText(sampleCodeplug(type))), expected);
  }
}

TEST(RecordFillingWriter, PadsTo128Records) {
  const Codeplug source = sampleCodeplug(112);  // 64 records
  const auto lines = splitLines(filledCodeplugFileText(codeplugFileText(source)));
  // 64 source records are padded to 128 with zero records from 0x0400, and no terminator is
  // written.
  ASSERT_EQ(lines.size(), 1u + 128u);  // header, records, no terminator
  const auto sourceLines = splitLines(codeplugFileText(source));
  for (std::size_t i = 0; i <= 64; ++i) EXPECT_EQ(lines[i], sourceLines[i]);
  // The added records carry zeros in the checksum place too; only the lenient reader, which
  // ignores checksums, reads the result back.
  EXPECT_EQ(lines[65], "S1130400" + std::string(34, '0'));
  EXPECT_EQ(lines[128], "S11307F0" + std::string(34, '0'));

  // The lenient reader takes the filled file.
  Codeplug codeplug;
  EXPECT_EQ(readPaddedCodeplugFile(codeplug, joinLines(lines)), 113);
}

TEST(RecordFillingWriter, StopsAtTheFirstMalformedRecord) {
  auto lines = splitLines(codeplugFileText(sampleCodeplug(112)));
  lines[11].erase(20, 1);  // record 10 (address 0x00A0) malformed
  // The input is given with LF line ends, yet the output is split on CRLF.
  const auto filled = splitLines(filledCodeplugFileText(replaceAll(joinLines(lines), "\r\n", "\n")));
  ASSERT_EQ(filled.size(), 129u);
  // Lines before the malformed record are copied; from record 10 at 0x00A0 on, zero records fill
  // up to 128.
  EXPECT_EQ(filled[10], lines[10]);
  EXPECT_EQ(filled[11], "S11300A0" + std::string(34, '0'));
}

TEST(RecordFillingWriter, FileToFile) {
  test::ScratchFolder folder;
  test::writeBytes(folder / "in.cp", codeplugFileText(sampleCodeplug(145)));
  ASSERT_TRUE(fillCodeplugFile(folder / "in.cp", folder / "~writeAfterCP.bak"));
  // Type 145 already has 128 records, so the output holds the header and 128 records, 129 lines.
  EXPECT_EQ(splitLines(test::readBytes(folder / "~writeAfterCP.bak")).size(), 129u);
  // A missing input file makes the call return false.
  EXPECT_FALSE(fillCodeplugFile(folder / "missing.cp", folder / "out.bak"));
}

}  // namespace
}  // namespace kpps
