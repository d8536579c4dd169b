#include "main_status_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace kpps {

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName("mainStatusBar");
  setSizeGripEnabled(false);
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("statusPanel%1").arg(i));
    label->setFixedWidth(kPanelWidths[i]);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    addWidget(label);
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
  gauge_->setPalette(colours);
  auto* layout = new QHBoxLayout(panels_[1]);
  layout->setContentsMargins(5, 2, 5, 2);
  layout->addWidget(gauge_);
  gauge_->hide();
}

void MainStatusBar::setActivity(const QString& text) { panels_[0]->setText(text); }

void MainStatusBar::setCodeplugVersion(const QString& text) { panels_[2]->setText(text); }

}  // namespace kpps
