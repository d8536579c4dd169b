#include "codeplug/codeplug_file.h"

namespace kpps {

// Placeholders until the file format lands.
int loadCodeplug(Codeplug&, const std::filesystem::path&, Operator&) { return 0; }
int saveCodeplug(Codeplug&, const std::filesystem::path&, Operator&) { return 0; }
void writeBackup(Codeplug&, const std::filesystem::path&, const std::string&) {}

}  // namespace kpps
