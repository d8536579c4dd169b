/*
 * Tool window that collects the series log. add writes the header when the log is still empty,
 * appends the entry's line and shows the window, so the window appears with the first entry and is
 * shown again with every later one.
 */
#include "sequential_log.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "editor/program_series.h"

namespace kpps {

SequentialLog::SequentialLog(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName("sequentialLog");
  setWindowTitle("Program Sequential Log");
  lines_ = new QPlainTextEdit(this);
  lines_->setObjectName("ed_sequentialLog");
  lines_->setReadOnly(true);
  lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lines_);
  resize(640, 200);
}

void SequentialLog::add(const SeriesLogEntry& entry) {
  // The header goes only into an empty document, so it is written once, ahead of the first line.
  if (lines_->document()->isEmpty()) lines_->appendPlainText(kSeriesLogHeader);
  lines_->appendPlainText(QString::fromStdString(seriesLogLine(entry)));
  show();
}

QString SequentialLog::text() const { return lines_->toPlainText(); }

}  // namespace kpps
