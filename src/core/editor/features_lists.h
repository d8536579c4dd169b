#pragma once
// The list items of the Features and More Features pages and the maps
// between list items and stored values where they differ from the index.
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_view.h"

namespace kpps {

// Every list whose items never change, Features, canned panel and More Features.
void fillFeaturesLists(EditorView& view);

// "Function Menu Display": without "Both" while the prompts are held byte
// for byte, and "Prompts" alone for the Thai edition's Thai prompts.
std::vector<std::string> functionMenuItems(bool byteForBytePrompts, int internationalPrompt, int ideoLanguage);

// "Ideo Numeric Canned Msg" by edition: the Simplified Chinese list has no
// "2 digits", the Thai list no "Extended".
std::vector<std::string> ideoNumericCannedItems(int ideoLanguage);
// The stored value of an item (0 none, 1 two digits, 2 extended); nullopt
// for no item.
std::optional<int> ideoNumericCannedValue(int ideoLanguage, int item);
// The item that shows a stored value; -1 when the edition's list has none.
int ideoNumericCannedItem(int ideoLanguage, int value);

}  // namespace kpps
