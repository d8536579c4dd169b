#pragma once
// The home page: the list of function keys and what they do there.
class QWidget;

namespace kpps {

QWidget* createHomePage();

}  // namespace kpps
