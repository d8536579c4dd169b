#pragma once
// The lists of the Alert page: their items, and which setting each list
// shows as its item index.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_view.h"
#include "settings/settings_store.h"

namespace kpps {

// Every list of the Alert page with the setting it shows, in page order.
std::span<const std::pair<const char*, Setting>> alertLists();

// Every list whose items never change; "Alert Duration" is filled by the
// pager-type layout.
void fillAlertLists(EditorView& view);

// "Alert Duration": "30 sec" only on the types with the reminder lists.
std::vector<std::string> alertDurationItems(bool thirtySeconds);

}  // namespace kpps
