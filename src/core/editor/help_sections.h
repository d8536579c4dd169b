#pragma once
// Where F1 opens the manual: the section for a help context (the home page,
// a dialog, or the field number of the focused editor control).
#include <string_view>

namespace kpps {

constexpr int kHelpContextHome = 994;
constexpr int kHelpContextSetup = 995;
constexpr int kHelpContextServiceFirst = 996;
constexpr int kHelpContextServiceLast = 998;

// The manual's section anchor for a context; empty opens the manual at its start.
std::string_view helpSection(int context);

}  // namespace kpps
