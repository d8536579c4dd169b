#pragma once
// The value check: whether a value may be stored in a setting, by the rule
// beside the setting in its list. The command line's edit asks it for each
// assignment; a save and a program ask it for every number the store holds,
// so that no value is wrapped or masked into the image.
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace kpps {

// Settings the editor derives or the program keeps: the message that
// refuses an assignment (naming the setting to use instead), or nullopt
// when the setting can be set by hand.
std::optional<std::string> notSettableMessage(Setting setting);

// An index, flag or number setting given `value`: nullopt when it is in
// the setting's range, else the message naming the setting and its range.
std::optional<std::string> checkNumberValue(Setting setting, long long value);

// A text or letters setting given `text`: nullopt when the setting's rule
// accepts it, else the message saying what the setting takes.
std::optional<std::string> checkTextValue(Setting setting, std::string_view text);

// Every index, flag and number that the store holds against what its image
// field can keep: its rule's range widened to a byte (a value read from a
// pager may lie beyond a list's items and is written back as it was read).
// The derived and kept values are left out. The message of the first value
// out of range (naming the rule's range), or nullopt.
std::optional<std::string> checkStoredValues(const SettingsStore& store);

}  // namespace kpps
