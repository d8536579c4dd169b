#pragma once
// The about box: the product, its release and the rights notice.
#include <QDialog>

namespace kpps {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void setTexts();
};

}  // namespace kpps
