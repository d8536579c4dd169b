#pragma once
// The inventory control number's advance after each pager of a sequential run.
#include <string>
#include <string_view>

namespace kpps {

// Adds one to the numeric tail of an inventory number (trailing spaces
// dropped first): "ICN12345" -> "ICN12346", "AB99" -> "A100", "" -> "1".
std::string nextInventoryNumber(std::string_view icn);

}  // namespace kpps
