#include "link/pager_backup.h"

#include <cctype>
#include <memory>
#include <system_error>

#include "files/srecord_writer.h"
#include "common/result_codes.h"
#include "common/text_file.h"

namespace kpps {

std::string pagerBackupName(const std::string& serialNumber, const std::tm& when) {
  std::string serial;
  for (char c : serialNumber)
    if (std::isalnum(static_cast<unsigned char>(c))) serial += c;
  if (serial.empty()) serial = "unknown";
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  return serial + "_" + stamp + ".cp";
}

std::optional<std::filesystem::path> keepPagerBackup(const Codeplug& codeplug, const std::filesystem::path& folder,
                                                     const std::tm& when, std::string* reason) {
  auto refuse = [reason](const std::string& why) -> std::optional<std::filesystem::path> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return refuse(ec.message());
  if (!std::filesystem::is_directory(folder, ec)) return refuse("not a folder");
  const std::string name = pagerBackupName(codeplug.pager.serialNumber, when);
  std::filesystem::path path = folder / name;
  // Two programs within one second keep both backups. The forms that report
  // through an error code: a folder that cannot be searched must stop only
  // this backup, not the program.
  for (int n = 2; std::filesystem::exists(path, ec); ++n)
    path = folder / (name.substr(0, name.size() - 3) + "-" + std::to_string(n) + ".cp");
  if (ec) return refuse(ec.message());

  // The writer takes a whole codeplug: the pager's image with the two
  // header facts it carries.
  const auto pagers = std::make_unique<Codeplug>();
  pagers->image = codeplug.pagerReadImage;
  pagers->store.set(Setting::ideoLanguage, codeplug.store.get(Setting::ideoLanguage));
  pagers->store.set(Setting::memorySizeKB, codeplug.pager.memorySizeKB);
  if (writeCodeplugFile(*pagers, path) != Result::Ok) return refuse(whyCannotWrite(path));
  return path;
}

}  // namespace kpps
