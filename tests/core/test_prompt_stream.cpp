/*
 * Checks how prompt texts are packed into a bit stream in the prompt area of the codeplug image
 * and read back into the settings store. Each record carries a 6-bit header followed by 6 bits per
 * character, and a reference to a built-in text is a single 0x80 byte. packPrompts writes the
 * stream and returns the index of its final byte, readPackedPrompts fills the store from it, and
 * PromptIndex and readStreamBits look at the raw records and bits. Most tests write prompts
 * through the support helpers, pack them and read them back, comparing what the store then holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "prompt_test_support.h"
#include "codec/prompts/prompt_code_set.h"
#include "codec/prompts/default_prompts.h"
#include "codec/prompts/prompt_codec.h"
#include "codec/prompts/prompt_stream.h"

namespace kpps {
namespace {

using test::codeplugOfType;
using test::setWrittenPrompts;

// The area's size depends on the pager type and on the R0102 firmware flag, so the span covers
// exactly the bytes the stream may use.
std::span<const Byte> areaOf(const Codeplug& cp) {
  return cp.image.span(kPromptAreaOffset, std::size_t(promptAreaSize(cp.store.get(Setting::pagerType), cp.hasFirmware(Firmware::R0102))));
}

// Raises only ASCII letters, matching what the reader returns for lower case.
std::string upper(std::string s) {
  for (char& c : s) c = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
  return s;
}

// Gives what a written text reads back as: the text trimmed at both ends, or a single space when
// it is empty or all blanks. For example, "  AB " becomes "AB".
std::string trimmedOrSpace(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return " ";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Every character of the pager type's code set, and lower case letters.
std::string alphabetOf(int type) {
  // Type 32 stops at code 61 because it never writes 61 to 63. The lower-case letters are added to
  // exercise the upper-casing.
  std::string s;
  for (int code = 0; code < (type == 32 ? 61 : 64); ++code) s += promptCharOf(code, type);
  return s + "abcxyz";
}

// Texts of lengths 0 to 20, walking through the whole alphabet.
std::string patternText(int type, int number) {
  // The length is (number × 7) % 21: number 1 gives 7, 2 gives 14 and 3 gives 0. Each text starts
  // number × 13 places into the alphabet and wraps around.
  const std::string alphabet = alphabetOf(type);
  const std::size_t length = std::size_t((number * 7) % 21);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += alphabet[(std::size_t(number) * 13 + i) % alphabet.size()];
  return text;
}

// For each layout, the texts are packed and every prompt is overwritten with STALE. Reading must
// then replace each written prompt with its upper-cased, trimmed text, cut to its display length,
// and clear its default flag. The last loops check that the written texts used every character,
// and that numbers beyond those written read as empty.
TEST(PromptStream, PackThenReadReturnsEveryPromptOfEveryLayout) {
  for (int type : {32, 33, 54, 112, 113, 116, 145, 147, 152, 158, 177, 179}) {
    SCOPED_TRACE(type);
    Codeplug cp = codeplugOfType(type);
    setWrittenPrompts(cp, [&](int n) { return patternText(type, n); });
    const SettingsStore packed = cp.store;
    const int finalIndex = packPrompts(cp);
    // The returned value is the index of the final byte, so it must lie inside an area of the size
    // used without R0102.
    ASSERT_LE(finalIndex, promptAreaSize(type, false) - 1);

    const PromptNumbering numbering = promptLayoutOf(type).numbering;
    const int written = promptNumbersWritten(type, true);
    for (int n = 0; n < promptCount(numbering); ++n) cp.store.setText(*promptAt(numbering, n), "STALE");
    readPackedPrompts(cp);

    std::string seen;
    for (int n = 0; n < written; ++n) {
      const Setting s = *promptAt(numbering, n);
      const std::string expected = trimmedOrSpace(upper(patternText(type, n))).substr(0, std::size_t(promptDisplayLength(type, n)));
      EXPECT_EQ(cp.store.text(s), expected) << "prompt " << n;
      EXPECT_FALSE(promptDefaultFlag(cp.store, s));
      // Collects from the store as it was before packing, since packing may rewrite the store's
      // texts.
      seen += packed.text(s);
    }
    for (char c : alphabetOf(type)) EXPECT_NE(seen.find(c), std::string::npos) << "character " << int(c) << " not covered";
    // Numbers the layout holds but did not write read as empty records.
    for (int n = written; n < promptCount(numbering); ++n) EXPECT_EQ(cp.store.text(*promptAt(numbering, n)), "") << n;
  }
}

TEST(PromptStream, MaximumLengthsRoundTrip) {
  for (int type : {32, 54, 112, 145, 152}) {
    Codeplug cp = codeplugOfType(type, false);
    // Every third prompt at the full 20 characters, so that the area holds them.
    auto length = [](int n) { return n % 3 == 0 ? 20 : 1; };
    // Every third prompt gets 20 'W's and the rest get one, which keeps the whole stream inside
    // the area. Each read length must be the smaller of the written length and the prompt's
    // display length.
    setWrittenPrompts(cp, [&](int n) { return std::string(std::size_t(length(n)), 'W'); });
    ASSERT_LE(packPrompts(cp), promptAreaSize(type, false) - 1) << type;
    readPackedPrompts(cp);
    const PromptNumbering numbering = promptLayoutOf(type).numbering;
    for (int n = 0; n < promptNumbersWritten(type, false); ++n)
      EXPECT_EQ(cp.store.text(*promptAt(numbering, n)).size(),
                std::size_t(std::min(length(n), promptDisplayLength(type, n))))
          << type << "/" << n;
  }
}

// Empty and blank texts both pack as a one-character space record. 32 records of 12 bits make 384
// bits, so the next free bit sits in byte 48, which packPrompts returns.
TEST(PromptStream, EmptyOrBlankPromptPacksAsOneSpace) {
  for (const char* text : {"", "    "}) {
    Codeplug cp = codeplugOfType(54, false);
    setWrittenPrompts(cp, [&](int) { return std::string(text); });
    // 32 records of 12 bits: 384 bits, the next free bit in byte 48.
    EXPECT_EQ(packPrompts(cp), 48);
    // Record 0: kind 0, length 1, code of the space (54): 000001 110110.
    EXPECT_EQ(cp.image.at(0xEC), 0x07);
    // Bits 000001 110110 give 0x07 for the first byte and 0110 for the top nibble of the second.
    // The low nibble already belongs to record 1, so it is masked.
    EXPECT_EQ(cp.image.at(0xED) & 0xF0, 0x60);
  }
}

TEST(PromptStream, LowerCaseIsPackedAsUpperCase) {
  Codeplug cp = codeplugOfType(54, false);
  setWrittenPrompts(cp, [](int) { return std::string("ab"); });
  packPrompts(cp);
  readPackedPrompts(cp);
  EXPECT_EQ(cp.store.text(Setting::autoOnPrompt), "AB");
}

TEST(PromptStream, UnknownCharactersPackAsCodeZero) {
  Codeplug cp = codeplugOfType(54, false);
  setWrittenPrompts(cp, [](int) { return std::string("A:B(C"); });
  packPrompts(cp);
  readPackedPrompts(cp);
  // ':' and '(' have no code, so they pack as code 0 and read back as the character of code 0.
  EXPECT_EQ(cp.store.text(Setting::autoOnPrompt), "A0B0C");
}

TEST(PromptStream, DefaultMarkerPacksAsReferenceByte0x80AtAByteBoundary) {
  Codeplug cp = codeplugOfType(54, false);
  // Prompts 0-30 take 31 headers plus 33 characters: 384 bits, so prompt 31
  // (Set Time) starts at byte 48, bit 0.
  setWrittenPrompts(cp, [](int n) { return n == 0 ? std::string("ABC") : std::string(" "); });
  cp.store.setText(Setting::setTimePrompt, "<DEFAULT>");
  packPrompts(cp);
  // 31 headers and 33 characters of 6 bits make 384 bits, so the reference for Set Time sits as
  // 0x80 exactly at byte 48 of the area.
  EXPECT_EQ(cp.image.at(0xEC + 48), 0x80);
  EXPECT_TRUE(promptDefaultFlag(cp.store, Setting::setTimePrompt));

  // Walking the packed records from the area's start finds record 31 as a reference at byte 48,
  // bit 0, naming built-in text 0.
  PromptIndex index;
  index.build(areaOf(cp), 59);
  EXPECT_TRUE(index.at(31).reference);
  EXPECT_EQ(index.at(31).position, 48);
  EXPECT_EQ(index.at(31).bitOffset, 0);
  EXPECT_EQ(index.at(31).builtIn, 0);

  // Reading a reference restores the marker text and keeps the prompt's default flag set.
  readPackedPrompts(cp);
  EXPECT_EQ(cp.store.text(Setting::setTimePrompt), "<DEFAULT>");
  EXPECT_TRUE(promptDefaultFlag(cp.store, Setting::setTimePrompt));
}

TEST(PromptStream, DefaultMarkerWithoutBuiltInTextPacksTheDefaultText) {
  // German/Swiss has no built-in texts.
  Codeplug cp = codeplugOfType(54, false, 2);
  setWrittenPrompts(cp, [](int) { return std::string("X"); });
  cp.store.setText(Setting::setTimePrompt, "<DEFAULT>");
  setPromptDefaultFlag(cp.store, Setting::setTimePrompt, true);
  packPrompts(cp);
  // Language 2 has no built-in text, so packing writes the language's default text in place of the
  // marker and clears the flag.
  EXPECT_EQ(cp.store.text(Setting::setTimePrompt), "ZEIT STELLEN");
  EXPECT_FALSE(promptDefaultFlag(cp.store, Setting::setTimePrompt));

  // The extended layouts never write references.
  Codeplug ext = codeplugOfType(145, false);
  setWrittenPrompts(ext, [](int) { return std::string("<DEFAULT>"); });
  packPrompts(ext);
  EXPECT_EQ(ext.store.text(Setting::setTimePrompt), "SET TIME");
  // The spare prompt's default text is empty. It reads back as a single space because an empty
  // text packs as one space.
  EXPECT_EQ(ext.store.text(Setting::spareE8Prompt), "");
  readPackedPrompts(ext);
  EXPECT_EQ(ext.store.text(Setting::setTimePrompt), "SET TIME");
  EXPECT_EQ(ext.store.text(Setting::spareE8Prompt), " ");
}

// Every record is forced to be a reference to built-in text 5. Whether the reader shows the marker
// or falls back to defaultPromptText depends on the type's reference table and the language.
TEST(PromptStream, ReferencesReadThroughTheLayoutsTable) {
  struct Case {
    int type;
    int language;
    Setting prompt;
    bool shownAsDefault;
  };
  const Case cases[] = {
      {32, 0, Setting::setAlertPrompt, true},       // type-32 table: 1 -> 1
      {32, 1, Setting::setAlertPrompt, false},      // German has no number for 1
      {112, 0, Setting::setTimePrompt, true},       // family-2 table: 34
      {112, 0, Setting::autoOnPrompt, false},
      {49, 0, Setting::duplicatePrompt, true},      // standard table: 19
      {49, 2, Setting::duplicatePrompt, false},     // German/Swiss: none
      {177, 0, Setting::setTimePrompt, false},      // layout H: no table
  };
  for (const Case& c : cases) {
    Codeplug cp = codeplugOfType(c.type, false, c.language);
    // Write every record as a reference whatever the table says.
    std::array<Byte, 200> stream{};
    PromptWriter writer(stream);
    for (int n = 0; n < 60; ++n) writer.writeReference(5);
    std::copy(stream.begin(), stream.end(), cp.image.span(kPromptAreaOffset, stream.size()).begin());
    readPackedPrompts(cp);
    const std::string expected =
        c.shownAsDefault ? "<DEFAULT>" : std::string(defaultPromptText(c.language, c.prompt, c.type));
    EXPECT_EQ(cp.store.text(c.prompt), expected) << c.type << "/" << c.language;
    EXPECT_EQ(promptDefaultFlag(cp.store, c.prompt), c.shownAsDefault) << c.type << "/" << c.language;
  }
}

TEST(PromptStream, ZeroRecordsReadAsEmptyTexts) {
  Codeplug cp = codeplugOfType(145, true);
  cp.store.setText(Setting::autoOnPrompt, "OLD");
  // A zero header gives a record of length 0, so every prompt is emptied, including
  // source64Prompt, which is present because showSource is set.
  readPackedPrompts(cp);  // the image is all zero: records of length 0
  EXPECT_EQ(cp.store.text(Setting::autoOnPrompt), "");
  EXPECT_EQ(cp.store.text(Setting::source64Prompt), "");
}

TEST(PromptStream, Type32CutsPromptsToTheirDisplayLength) {
  Codeplug cp = codeplugOfType(32, false);
  setWrittenPrompts(cp, [](int n) {
    const bool full = n == 6 || n == 13 || n == 39 || n == 42 || n == 43;
    return std::string(full ? "ABCDEFGHIJKLMNOPQRST" : "A");
  });
  packPrompts(cp);
  readPackedPrompts(cp);
  // Type 32 cuts each prompt to its own display length. The trailing numbers name the prompt
  // numbers: 42 and 43 hold 9 characters, 39 holds 18, 6 holds 19 and 13 holds 20.
  EXPECT_EQ(cp.store.text(Setting::onPrompt), "ABCDEFGHI");            // 42
  EXPECT_EQ(cp.store.text(Setting::offPrompt), "ABCDEFGHI");           // 43
  EXPECT_EQ(cp.store.text(Setting::pleasantAlertPrompt).size(), 18u);  // 39
  EXPECT_EQ(cp.store.text(Setting::deletePrompt).size(), 19u);         // 6
  EXPECT_EQ(cp.store.text(Setting::setTimePrompt).size(), 20u);        // 13
  EXPECT_EQ(cp.store.text(Setting::deleteAllPrompt), "A");             // 7
}

TEST(PromptStream, SourcePromptsOnlyWithShowSource) {
  Codeplug cp = codeplugOfType(54, false);
  setWrittenPrompts(cp, [](int) { return std::string("P"); });
  cp.store.setText(Setting::source1Prompt, "1-1");
  packPrompts(cp);
  readPackedPrompts(cp);
  // Type 54 without showSource writes no source prompts, so source1Prompt reads back empty.
  EXPECT_EQ(cp.store.text(Setting::source1Prompt), "");
  // Type 32 always holds sources 1-16.
  Codeplug t32 = codeplugOfType(32, false);
  setWrittenPrompts(t32, [](int) { return std::string("P"); });
  t32.store.setText(Setting::source16Prompt, "16-4");
  packPrompts(t32);
  readPackedPrompts(t32);
  EXPECT_EQ(t32.store.text(Setting::source16Prompt), "16-4");
}

TEST(PromptStream, AreaFillFollowsTheKeepOldBytesFlag) {
  for (bool keep : {false, true}) {
    Codeplug cp = codeplugOfType(54, false);
    setWrittenPrompts(cp, [](int) { return std::string("A"); });
    cp.keepOldPromptBytes = keep;
    // The type-54 area is 510 bytes long. With keepOldPromptBytes cleared, every byte after the
    // final one is zeroed. With it set, those bytes keep their 0x55.
    std::fill_n(cp.image.span(kPromptAreaOffset, 510).begin(), 510, Byte(0x55));
    const int last = packPrompts(cp);
    EXPECT_EQ(cp.image.at(kPromptAreaOffset + 509), keep ? 0x55 : 0x00);
    EXPECT_EQ(cp.image.at(kPromptAreaOffset + std::size_t(last) + 1), keep ? 0x55 : 0x00);
    // Byte 510 lies outside the area, so packing leaves it as it was. It stays 0x00 in both runs
    // because the 0x55 fill stops at 510 bytes.
    EXPECT_EQ(cp.image.at(kPromptAreaOffset + 510), 0x00);  // behind the area: untouched
  }
  // Type 32 always fills, to 474 bytes with R0102.
  Codeplug t32 = codeplugOfType(32, false);
  t32.keepOldPromptBytes = true;
  t32.pager.firmwareFlags.set(Firmware::R0102);
  std::fill_n(t32.image.span(kPromptAreaOffset, 510).begin(), 510, Byte(0x55));
  packPrompts(t32);
  // With R0102 the type-32 area is 474 bytes long, so zeros reach byte 473 even though
  // keepOldPromptBytes is set, and byte 474 keeps its 0x55.
  EXPECT_EQ(t32.image.at(kPromptAreaOffset + 473), 0x00);
  EXPECT_EQ(t32.image.at(kPromptAreaOffset + 474), 0x55);
}

TEST(PromptStream, AnOverlongStreamIsNeverWrittenPastItsArea) {
  Codeplug cp = codeplugOfType(152, true);
  // Twenty characters in every prompt, with sources shown, overflow the 1200-byte area. The
  // returned index goes past 1199, yet the 64 bytes after the area keep their 0xA5.
  setWrittenPrompts(cp, [](int) { return std::string(20, 'Z'); });
  const std::size_t behind = kPromptAreaOffset + 1200;
  for (std::size_t i = behind; i < behind + 64; ++i) cp.image.at(i) = 0xA5;
  const int last = packPrompts(cp);
  EXPECT_GT(last, 1199);
  for (std::size_t i = behind; i < behind + 64; ++i) ASSERT_EQ(cp.image.at(i), 0xA5) << i;
}

TEST(PromptStream, ACorruptStreamReadsOnlyItsArea) {
  // Long records everywhere: the index walks past the area, where the reader
  // sees zeros whatever the image holds there.
  auto readWith = [](Byte behind) {
    Codeplug cp = codeplugOfType(54, true);
    // Each 0x7D byte starts with the bits 011111, so records claim a length of 31 and the walk
    // quickly leaves the area. Equal stores for 0x00 and 0xFF behind the area show the reader
    // never looks there. The first prompt comes out as 20 characters.
    std::fill_n(cp.image.span(kPromptAreaOffset, 510).begin(), 510, Byte(0x7D));
    std::fill_n(cp.image.span(kPromptAreaOffset + 510, 200).begin(), 200, behind);
    readPackedPrompts(cp);
    return cp.store;
  };
  const SettingsStore a = readWith(0x00), b = readWith(0xFF);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.text(Setting::autoOnPrompt).size(), 20u);
}

TEST(PromptStream, ReadingBitsAcrossBytes) {
  const Byte bytes[] = {0b10110011, 0b01011100};
  // Bits are read from the most significant end. Offset 4 with count 6 takes 0011 from the first
  // byte and 01 from the second.
  EXPECT_EQ(readStreamBits(bytes, 0, 0, 1), 1u);
  EXPECT_EQ(readStreamBits(bytes, 0, 4, 6), 0b001101u);
  EXPECT_EQ(readStreamBits(bytes, 0, 8, 5), 0b01011u);  // offset 8: top of the next byte
  // Bits that lie past the end of the buffer read as 0: 1100 comes from byte 1 and two zeros are
  // added. Starting at byte 5, every bit is past the end.
  EXPECT_EQ(readStreamBits(bytes, 1, 4, 6), 0b110000u);  // past the end reads 0
  EXPECT_EQ(readStreamBits(bytes, 5, 0, 8), 0u);
}

}  // namespace
}  // namespace kpps

namespace kpps {
namespace {

// A legacy stream of 30 text records, R0 to R29, is read as type 49. Records up to 14 keep their
// number, while later ones move up two standard numbers, so record 15 fills standard 17. The zoom
// prompt is not in the stream, so its stored text stays.
TEST(PromptStream, LegacyStreamsHaveNoZoomPrompts) {
  std::array<Byte, 510> area{};
  PromptWriter writer(area);
  for (int k = 0; k < 30; ++k) writer.writeText("R" + std::to_string(k), 49);
  SettingsStore store;
  store.setText(Setting::zoomInPrompt, "ZOOM IN");
  readPromptStream(store, area, 49, true);
  EXPECT_EQ(store.text(Setting::deleteAllPrompt), "R7");        // 7 stays 7
  EXPECT_EQ(store.text(Setting::setMsgAlarmPrompt), "R14");     // 14 stays 14
  EXPECT_EQ(store.text(Setting::setOffPrompt), "R15");          // standard 17
  EXPECT_EQ(store.text(Setting::setTimePrompt), "R29");         // standard 31
  EXPECT_EQ(store.text(Setting::zoomInPrompt), "ZOOM IN");      // untouched
}

}  // namespace
}  // namespace kpps
