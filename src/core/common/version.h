#pragma once

namespace kpps {

// The program's own version, shown by the about box and `kpps --version`.
constexpr const char* kProgramVersion = KPPS_VERSION;
constexpr const char* kProgramTitle = "Kestra Series PPS";

}  // namespace kpps
