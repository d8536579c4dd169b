#pragma once
// The key filters of the entry fields as an event filter: every key typed
// into a watched line edit is put to the core's filterKey for that field;
// a rejected key is swallowed, an accepted letter may arrive in upper case.
#include <functional>

#include <QObject>

class QLineEdit;

namespace kpps {

struct FilterContext;

class EntryKeyFilter : public QObject {
  Q_OBJECT
 public:
  // `context` tells what the filters depend on at the moment of the key.
  explicit EntryKeyFilter(std::function<FilterContext()> context, QObject* parent = nullptr);

  // Watches the line edits under `root` that have a filter.
  void watchAll(QWidget* root);
  void watch(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<FilterContext()> context_;
  bool replaying_ = false;  // a key sent on in upper case passes unfiltered
};

}  // namespace kpps
