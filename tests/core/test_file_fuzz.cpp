// A seeded, structure-aware mutation loop over the readers of outside input:
// the S-record reader, the bare-image reader and the decoders behind them.
// Each input starts from a well-formed file or image and is changed the way
// a damaged disk, an editor or a hostile sender would change it. Bounded and
// repeatable, so that the sanitizer build runs it with every test run; no
// input may crash, read out of bounds or hit undefined behaviour, and a
// record lost or given twice is always refused.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "codec/codec.h"
#include "files/bare_image.h"
#include "files/srecord_format.h"
#include "files/srecord_reader.h"
#include "file_test_support.h"

namespace kpps {
namespace {

constexpr int kInputsPerReader = 1500;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(text.substr(start, end - start));
  return out;
}

std::string textOf(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

// The seeds: a file of each layout this program loads, and older ones.
std::vector<std::string> seedFiles() {
  std::vector<std::string> seeds;
  for (int type : {49, 112, 113, 145, 147, 152, 158, 177}) seeds.push_back(codeplugFileText(test::writtenCodeplug(type)));
  return seeds;
}

// One mutation of a file's lines. Returns true when it removes a data
// record or repeats one, which the strict reader must always refuse.
bool mutate(std::vector<std::string>& lines, std::mt19937& random) {
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const std::size_t data = 1 + pick(lines.size() - 2);  // a data record: neither header nor terminator
  switch (pick(10)) {
    case 0:  // a character changed
      if (!lines[data].empty()) lines[data][pick(lines[data].size())] = char(pick(256));
      return false;
    case 1:  // a record lost
      lines.erase(lines.begin() + std::ptrdiff_t(data));
      return true;
    case 2:  // a record twice
      lines.insert(lines.begin() + std::ptrdiff_t(data), lines[data]);
      return true;
    case 3: {  // a record moved to another address, its checksum made right
      std::vector<Byte> bytes(16);
      for (auto& b : bytes) b = Byte(pick(256));
      lines[data] = srec::dataRecord(unsigned(pick(0x1100)), bytes);
      return false;
    }
    case 4:  // two records swapped: still every byte once
      std::swap(lines[data], lines[1 + pick(lines.size() - 2)]);
      return false;
    case 5:  // cut short
      lines[data].resize(pick(lines[data].size() + 1));
      return false;
    case 6:  // the header changed
      lines[0] = "S0" + std::string(pick(40), char('0' + pick(10)));
      return false;
    case 7:  // the byte count changed
      if (lines[data].size() > 3) lines[data][3] = "0123456789ABCDEF"[pick(16)];
      return false;
    case 8:  // a stray line
      lines.insert(lines.begin() + std::ptrdiff_t(data), std::string(pick(300), char(pick(256))));
      return false;
    default:  // a very long line
      lines[data] += std::string(pick(600), 'F');
      return false;
  }
}

TEST(FileFuzz, SRecordReaderAndTheLoadBehindIt) {
  std::mt19937 random(20261213);
  const std::vector<std::string> seeds = seedFiles();
  int accepted = 0;
  for (int n = 0; n < kInputsPerReader; ++n) {
    std::vector<std::string> lines = linesOf(seeds[std::size_t(n) % seeds.size()]);
    // A lone loss or repeat must be refused; among several mutations another
    // one may make up for it.
    const int mutations = 1 + int(random() % 3);
    bool lostOrRepeated = false;
    for (int m = 0; m < mutations; ++m) lostOrRepeated = mutate(lines, random) && mutations == 1;
    const std::string text = textOf(lines, n % 5 == 0 ? "\n" : "\r\n");
    std::string reason;
    const auto contents = readCodeplugText(text, &reason);
    if (!contents) {
      EXPECT_FALSE(reason.empty()) << "input " << n;
      continue;
    }
    EXPECT_FALSE(lostOrRepeated) << "input " << n << ": a lost or repeated record was accepted";
    ++accepted;
    // What a load does with an accepted file: decode over the defaults, then
    // encode for a save.
    Codeplug codeplug;
    applyCodeplugFile(codeplug, *contents);
    if (contents->intoLegacyImage) continue;
    loadDefaultSettings(codeplug, contents->pagerType);
    applyFileSettings(codeplug.store, *contents);
    codeplug.store.set(Setting::pagerType, contents->pagerType);
    if (decodeImage(codeplug) == Result::Ok) encodeImage(codeplug);
  }
  EXPECT_GT(accepted, 0);  // the loop also reaches past the reader
}

TEST(FileFuzz, BareImageReaderAndTheDecoders) {
  std::mt19937 random(20261214);
  std::vector<std::string> seeds;
  for (std::size_t t = 0; t < pagerTypeCount(); ++t) {
    const Codeplug written = test::writtenCodeplug(pagerTypeAt(t).type);
    const auto bytes = written.image.span(0, pagerTypeAt(t).imageSize);
    seeds.emplace_back(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  int decoded = 0;
  for (int n = 0; n < kInputsPerReader; ++n) {
    std::string bytes = seeds[std::size_t(n) % seeds.size()];
    switch (random() % 4) {
      case 0:  // a few bytes changed anywhere, the type byte too
        for (int k = 1 + int(random() % 8); k > 0; --k) bytes[random() % bytes.size()] = char(random());
        break;
      case 1:  // the general block at random, the version kept
        for (std::size_t i = 0x008; i < 0x0ec; ++i)
          if (i != 0x096 && i != 0x097) bytes[i] = char(random());
        break;
      case 2:  // cut or grown
        bytes.resize(random() % (kImageCapacity + 64), char(random()));
        break;
      default:  // everything at random but the type and version
        for (std::size_t i = 0; i < bytes.size(); ++i)
          if (i != 1 && i != 0x096 && i != 0x097) bytes[i] = char(random());
        break;
    }
    Codeplug codeplug;
    MessageArgs args;
    const int result = readBareImage(codeplug, bytes, args);
    if (result != Result::Ok) {
      EXPECT_TRUE(result == Result::InvalidArchive || result < 0) << "input " << n;
      continue;
    }
    ++decoded;
    EXPECT_EQ(codeplug.image.size(), bytes.size());
    encodeImage(codeplug);  // what a save or a program does next
  }
  EXPECT_GT(decoded, kInputsPerReader / 4);
}

}  // namespace
}  // namespace kpps
