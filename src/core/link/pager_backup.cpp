#include "link/pager_backup.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace kpps {
namespace {

// INTERIM S-record writer: header record, 16-byte S1 records, S9 end.
// Replaced at merge by the shared codeplug file writer.
void writeRecord(std::ostream& out, const char* type, std::uint16_t address, std::span<const Byte> data) {
  const Byte count = Byte(data.size() + 3);
  unsigned sum = count + (address >> 8) + (address & 0xFF);
  char head[16];
  std::snprintf(head, sizeof head, "%s%02X%04X", type, count, address);
  out << head;
  for (Byte b : data) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", b);
    out << hex;
    sum += b;
  }
  char check[3];
  std::snprintf(check, sizeof check, "%02X", unsigned(~sum & 0xFF));
  out << check << "\r\n";
}

bool writeSRecords(const std::filesystem::path& path, const CodeplugImage& image, int memorySizeKB) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const Byte header[6] = {0x00, 0x4C, 0x58, 0x34, Byte(memorySizeKB), Byte(image.pagerType())};
  writeRecord(out, "S0", 0, header);
  const std::size_t size = image.size();
  for (std::size_t at = 0; at < size; at += 16)
    writeRecord(out, "S1", std::uint16_t(at), image.span(at, std::min<std::size_t>(16, size - at)));
  writeRecord(out, "S9", 0, {});
  return bool(out.flush());
}

}  // namespace

std::string pagerBackupName(const std::string& serialNumber, const std::tm& when) {
  std::string serial;
  for (char c : serialNumber)
    if (std::isalnum(static_cast<unsigned char>(c))) serial += c;
  if (serial.empty()) serial = "unknown";
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  return serial + "_" + stamp + ".cp";
}

std::optional<std::filesystem::path> keepPagerBackup(const CodeplugImage& pagerImage,
                                                     const std::string& serialNumber, int memorySizeKB,
                                                     const std::filesystem::path& folder,
                                                     const std::tm& when) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return std::nullopt;
  std::filesystem::path path = folder / pagerBackupName(serialNumber, when);
  // Two programs within one second keep both backups.
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder / (pagerBackupName(serialNumber, when).insert(pagerBackupName(serialNumber, when).size() - 3,
                                                                "-" + std::to_string(n)));
  if (!writeSRecords(path, pagerImage, memorySizeKB)) return std::nullopt;
  return path;
}

}  // namespace kpps
