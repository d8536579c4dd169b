#pragma once
// The Alert page: its lists under the object names the editor rules use,
// the default reminder panel and the long alert duration.
class QWidget;

namespace kpps::pages {

void buildAlertPage(QWidget* page);

}  // namespace kpps::pages
