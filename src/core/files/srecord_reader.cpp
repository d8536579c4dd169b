#include "files/srecord_reader.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>
#include <string>

#include "checks/canned_range.h"
#include "codeplug/pager_types.h"
#include "files/srecord_format.h"
#include "common/text_functions.h"

namespace kpps {
namespace {

enum class Mode { Strict, Lenient };

// Quick test: pieces as a line reader with a 10-character buffer returns them.
constexpr std::size_t kQuickTestPiece = 9;

// Header record: character positions.
constexpr std::size_t kHeaderLanguage = 8;
constexpr std::size_t kHeaderCountDigit = 3;     // '9' for the current header form
constexpr std::size_t kHeaderMaildropDigit = 15; // '4': the header carries maildrop memory
constexpr std::size_t kHeaderMemory = 16;
constexpr std::size_t kHeaderType = 18;
// Older header form: at least 32 characters (33 and more counted with the
// CR LF of its line), character 31 names the memory size.
constexpr std::size_t kOldHeaderMinLength = 32;
constexpr std::size_t kOldHeaderMemoryDigit = 31;
constexpr int kOldHeaderType = 32;
constexpr int kMaildropMinimumKB = 32;

// Work byte holding the major version nibble (low nibble of the version's first byte).
constexpr std::size_t kVersionMajorByte = head::kVersion;
constexpr int kRestrictedMajorVersion = 9;
// Bytes of the legacy image; a legacy type with a larger image of its own
// (type 33) goes into the CodeplugImage when its file holds exactly that.
constexpr std::size_t kLegacyImageSize = 768;

// Types whose data go into the CodeplugImage; all others into the legacy image.
bool goesIntoImage(int type, std::size_t bytes) {
  if (inTypeSet(type, kLegacy)) return imageSizeOf(type) > kLegacyImageSize && bytes == imageSizeOf(type);
  return inTypeSet(type, kSizedFile);
}

// The language class implied by the legacy types.
constexpr int kType35Language = 4;
constexpr int kThaiLanguage = 3;
constexpr std::size_t kLanguageByte = 0x071;
constexpr int kThaiLanguageCode = 18;

// The lenient reader's fixed type and sizes.
constexpr int kPaddedType = 113;
constexpr std::size_t kPaddedSizes[] = {2048, 4096};

bool readHeader(std::string_view line, Mode mode, CodeplugFileContents& out) {
  const auto language = srec::hexByteAt(line, kHeaderLanguage);
  if (!language) return false;
  out.ideoLanguage = *language;
  if (line.size() > kHeaderCountDigit && line[kHeaderCountDigit] == '9') {
    const auto memory = srec::hexByteAt(line, kHeaderMemory);
    const auto type = srec::hexByteAt(line, kHeaderType);
    if (!memory || !type) return false;
    out.memorySizeKB = *memory;
    out.headerType = *type;
    if (mode == Mode::Strict && line[kHeaderMaildropDigit] == '4')
      out.maildropMemory = *memory >= kMaildropMinimumKB;
    return true;
  }
  if (mode == Mode::Lenient) return true;
  if (line.size() < kOldHeaderMinLength) return false;
  out.memorySizeKB = line[kOldHeaderMemoryDigit] == '2' ? 2 : 8;
  out.maildropMemory = false;
  out.headerType = kOldHeaderType;
  return true;
}

// A file of a sized type holds exactly its image; the others have no size rule.
bool sizeMatchesType(int type, std::size_t bytes) {
  return !inTypeSet(type, kSizedFile) || bytes == imageSizeOf(type);
}

std::string hexAddress(std::size_t address) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%04zX", address);
  return text;
}

std::optional<CodeplugFileContents> refuse(std::string* reason, std::string why) {
  if (reason) *reason = std::move(why);
  return std::nullopt;
}

// Which image bytes the records have given, so that each is given once.
class Coverage {
 public:
  // The reason to refuse the record at `offset`, or empty when it covers
  // only bytes no other record has given.
  std::string add(std::size_t offset, std::size_t length) {
    if (!starts_.insert(offset).second) return "duplicate record at " + hexAddress(offset);
    for (std::size_t i = offset; i < offset + length; ++i) {
      if (covered_[i]) return "overlapping record at " + hexAddress(offset);
      covered_[i] = true;
    }
    return {};
  }
  // The first byte below `size` that no record gave, if any.
  std::optional<std::size_t> firstGap(std::size_t size) const {
    for (std::size_t i = 0; i < size; ++i)
      if (!covered_[i]) return i;
    return std::nullopt;
  }

 private:
  std::array<bool, kImageCapacity> covered_{};
  std::set<std::size_t> starts_;
};

std::optional<CodeplugFileContents> parse(std::string_view text, Mode mode, std::string* reason) {
  const std::vector<std::string_view> lines = srec::lines(text);
  const bool strict = mode == Mode::Strict;

  // Data are placed relative to the lowest record address.
  std::vector<srec::DataRecord> records;
  unsigned lowest = std::numeric_limits<unsigned>::max();
  CodeplugFileContents out;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view raw = lines[n];
    const std::string line = "line " + std::to_string(n + 1);
    if (raw.starts_with(srec::kHeaderRecordType)) {
      if (!readHeader(keepPrintable(raw), mode, out)) return refuse(reason, "bad header record on " + line);
    } else if (raw.starts_with(srec::kDataRecordType)) {
      auto record = srec::parseDataRecord(keepPrintable(raw));
      if (!record) return refuse(reason, "malformed record on " + line);
      if (strict && !record->checksumMatches) return refuse(reason, "bad checksum on " + line);
      lowest = std::min(lowest, record->address);
      records.push_back(std::move(*record));
    }
    // Every other line, the terminator included, is ignored.
  }

  Coverage coverage;
  for (const srec::DataRecord& record : records) {
    const std::size_t offset = record.address - lowest;
    if (offset + record.data.size() > kImageCapacity)
      return refuse(reason, "record at " + hexAddress(record.address) + " reaches beyond 4096 bytes");
    if (strict)
      if (std::string why = coverage.add(offset, record.data.size()); !why.empty()) return refuse(reason, why);
    std::copy(record.data.begin(), record.data.end(), out.data.begin() + offset);
    out.dataBytes += record.data.size();
  }

  if (mode == Mode::Lenient) out.data[head::kPagerType] = kPaddedType;
  out.pagerType = out.data[head::kPagerType];
  if (out.pagerType == 0) return refuse(reason, "no pager type in the data");  // the readers' "rejected" result

  const bool restrictedVersion = lowNibble(out.data[kVersionMajorByte]) == kRestrictedMajorVersion;
  if (restrictedVersion && !inTypeSet(out.pagerType, kVersion9))
    return refuse(reason, "version 9 codeplug of pager type " + std::to_string(out.pagerType));

  if (mode == Mode::Lenient) {
    if (std::find(std::begin(kPaddedSizes), std::end(kPaddedSizes), out.dataBytes) ==
        std::end(kPaddedSizes))
      return std::nullopt;
    out.resetCannedRange = true;
    return out;
  }

  if (!layoutOf(out.pagerType)) return refuse(reason, "unknown pager type " + std::to_string(out.pagerType));
  if (!sizeMatchesType(out.pagerType, out.dataBytes))
    return refuse(reason, std::to_string(out.dataBytes) + " data bytes: the size does not match pager type " +
                              std::to_string(out.pagerType));
  // Records placed without a gap: a type without a size rule is as long
  // as its records reach.
  if (const auto gap = coverage.firstGap(out.dataBytes)) return refuse(reason, "gap at " + hexAddress(*gap));
  out.intoLegacyImage = !goesIntoImage(out.pagerType, out.dataBytes);
  if (out.pagerType == 35) out.ideoLanguage = kType35Language;
  if (out.pagerType == 34 && (out.data[kLanguageByte] >> 2) == kThaiLanguageCode)
    out.ideoLanguage = kThaiLanguage;
  return out;
}

}  // namespace

bool isCodeplugFile(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = std::min(pos + kQuickTestPiece, text.size());
    const std::size_t lineEnd = text.find('\n', pos);
    if (lineEnd < end) end = lineEnd + 1;
    const std::string_view piece = text.substr(pos, end - pos);
    if (piece.size() >= 3 && piece.starts_with(srec::kDataRecordType)) return true;
    pos = end;
  }
  return false;
}

std::optional<CodeplugFileContents> parseCodeplugFile(std::string_view text, std::string* reason) {
  return parse(text, Mode::Strict, reason);
}

std::optional<CodeplugFileContents> readCodeplugText(std::string_view text, std::string* reason) {
  if (!isCodeplugFile(text)) return refuse(reason, "not an S-record file");
  return parseCodeplugFile(text, reason);
}

std::optional<CodeplugFileContents> parsePaddedCodeplugFile(std::string_view text) {
  return parse(text, Mode::Lenient, nullptr);
}

void applyFileSettings(SettingsStore& store, const CodeplugFileContents& contents) {
  if (contents.ideoLanguage) store.set(Setting::ideoLanguage, *contents.ideoLanguage);
  if (contents.memorySizeKB) store.set(Setting::memorySizeKB, *contents.memorySizeKB);
  if (contents.maildropMemory) store.set(Setting::maildropMemory, *contents.maildropMemory ? 1 : 0);
  if (contents.resetCannedRange || !defaultCannedRange(store.get(Setting::ideoLanguage))) {
    store.setText(Setting::startCannedMsg, "0000");
    store.setText(Setting::endCannedMsg, "0000");
  }
}

void applyCodeplugFile(Codeplug& codeplug, const CodeplugFileContents& contents) {
  CodeplugImage& target = contents.intoLegacyImage ? codeplug.legacyImage : codeplug.image;
  std::copy(contents.data.begin(), contents.data.end(), target.all().begin());
  target.setPagerType(contents.pagerType);
  applyFileSettings(codeplug.store, contents);
}

namespace {
int commit(Codeplug& codeplug, const std::optional<CodeplugFileContents>& contents) {
  if (!contents) return 0;
  applyCodeplugFile(codeplug, *contents);
  return contents->pagerType;
}
}  // namespace

int readCodeplugFile(Codeplug& codeplug, std::string_view text) {
  return commit(codeplug, parseCodeplugFile(text));
}

int readPaddedCodeplugFile(Codeplug& codeplug, std::string_view text) {
  return commit(codeplug, parsePaddedCodeplugFile(text));
}

}  // namespace kpps
