#pragma once
// The log of Program Sequential: one CSV line per pager written in
// sequential mode (time, port, serial number, codes, inventory number,
// result, seconds), as kpps program-series writes it. A small tool window
// beside the editor; it opens with the first line.
#include <QWidget>

class QPlainTextEdit;

namespace kpps {

struct SeriesLogEntry;

class SequentialLog : public QWidget {
  Q_OBJECT
 public:
  explicit SequentialLog(QWidget* parent);

  void add(const SeriesLogEntry& entry);
  // The header and every line so far.
  QString text() const;

 private:
  QPlainTextEdit* lines_;
};

}  // namespace kpps
