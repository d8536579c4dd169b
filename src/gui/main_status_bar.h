#pragma once
// The main window's status bar: the activity text, the prompt memory gauge
// and the codeplug version text, in three panels. The panels keep their
// classic widths at the least and widen for a text that needs more.
#include <array>

#include <QStatusBar>

class QLabel;
class QProgressBar;

namespace kpps {

class MainStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  static constexpr std::array<int, 3> kPanelWidths = {480, 100, 172};

  explicit MainStatusBar(QWidget* parent = nullptr);

  QLabel* panel(int index) const { return panels_.at(index); }
  QProgressBar* gauge() const { return gauge_; }

  // Panel 0: "Reading - Please wait." and the like; empty when idle.
  void setActivity(const QString& text);
  // Panel 0 for a few seconds, unless an activity takes it first: a
  // notice that needs no answer ("No sound device: ...").
  void showNotice(const QString& text);
  // Panel 2: the codeplug version text; empty in home mode.
  void setCodeplugVersion(const QString& text);

 private:
  void fitPanel(int index);

  std::array<QLabel*, 3> panels_{};
  QProgressBar* gauge_ = nullptr;
};

}  // namespace kpps
