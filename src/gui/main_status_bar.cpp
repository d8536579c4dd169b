#include "main_status_bar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace kpps {
namespace {
constexpr int kNoticeMs = 6000;
}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName("mainStatusBar");
  setSizeGripEnabled(false);
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("statusPanel%1").arg(i));
    label->setMinimumWidth(kPanelWidths[i]);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The activity panel takes what room is left.
    addWidget(label, i == 0 ? 1 : 0);
    panels_[i] = label;
  }

  // The share of prompt memory in use, drawn inside panel 1 (a margin of 5
  // on either side), white on the button face colour.
  gauge_ = new QProgressBar(panels_[1]);
  gauge_->setObjectName("promptMemoryGauge");
  gauge_->setRange(0, 100);
  gauge_->setTextVisible(true);
  QPalette colours = gauge_->palette();
  colours.setColor(QPalette::Highlight, Qt::white);
  colours.setColor(QPalette::Base, colours.color(QPalette::Button));
  // The percentage stays readable on both parts, in a dark theme too.
  colours.setColor(QPalette::Text, colours.color(QPalette::ButtonText));
  colours.setColor(QPalette::HighlightedText, Qt::black);
  gauge_->setPalette(colours);
  auto* layout = new QHBoxLayout(panels_[1]);
  layout->setContentsMargins(5, 2, 5, 2);
  layout->addWidget(gauge_);
  gauge_->hide();
}

void MainStatusBar::setActivity(const QString& text) {
  panels_[0]->setText(text);
  fitPanel(0);
}

void MainStatusBar::showNotice(const QString& text) {
  setActivity(text);
  QTimer::singleShot(kNoticeMs, this, [this, text] {
    if (panels_[0]->text() == text) setActivity({});
  });
}

void MainStatusBar::setCodeplugVersion(const QString& text) {
  panels_[2]->setText(text);
  fitPanel(2);
}

void MainStatusBar::fitPanel(int index) {
  QLabel* panel = panels_[index];
  // The frame, and the indent a framed label keeps before its text.
  const int frame = panel->width() - panel->contentsRect().width() + panel->fontMetrics().horizontalAdvance('x');
  const int needed = panel->fontMetrics().horizontalAdvance(panel->text()) + frame + 2;
  panel->setMinimumWidth(std::max(kPanelWidths[index], needed));
}

}  // namespace kpps
