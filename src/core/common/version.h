#pragma once

namespace kpps {

// The program's own version, shown by the about box and `kpps --version`.
constexpr const char* kProgramVersion = KPPS_VERSION;
constexpr const char* kProgramTitle = "Kestra Series PPS";

// The pager software release this program is: named in the window caption
// and the about box, and part of the key under which settings persist.
constexpr const char* kReleaseVersion = "R081200";
constexpr const char* kReleaseDate = "2021/05/14";

}  // namespace kpps
