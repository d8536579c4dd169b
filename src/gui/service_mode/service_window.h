#pragma once
// TFmService: the technician's window. The Main page lists its function
// keys; the Adjust page edits the hardware-tuned values (text and icon
// contrast, second adjustment, LCD adjust) and programs them (F2); the Test
// page runs the pager's test commands (F8). The receive modes are switched
// from the Main page (F6, F7, F9). Every exchange with the pager runs on the
// link worker's thread under the busy locks of this window and the main
// window; the window cannot close while one runs. The adjust values are
// edited on a copy: the codeplug takes them only with a successful F2.
#include <functional>
#include <memory>

#include <QDialog>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace kpps {

class MainWindow;
class PagerLink;
class ServiceAdjust;
class ServiceLink;
enum class AdjustField;

class TFmService : public QDialog {
  Q_OBJECT
 public:
  enum Page { MainPage = 0, AdjustPage = 1, TestPage = 2 };

  explicit TFmService(MainWindow& window);
  ~TFmService() override;

  int page() const;
  // -1 when no check has run, 0 when the last found every value in range,
  // otherwise the code of its failure.
  int adjustErrorState() const;
  bool exchanging() const { return exchanging_; }

  // Closing by the close box or Escape: refused during an exchange; on the
  // Test page the pager leaves test mode first.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenu();
  QWidget* buildMainPage();
  QWidget* buildAdjustPage();
  QWidget* buildTestPage();

  void showPage(Page page, const QString& keys);
  void applyMenuState();
  void setBusy(bool busy);
  // One exchange on the pager link; the window keeps repainting meanwhile.
  int exchange(const QString& status, const std::function<int(PagerLink&)>& job);
  // Shows the message of a failure the link has not told the operator.
  void reportFailure(int code);

  // The active page's handling of a function key (Qt::Key_F1 ...).
  void functionKey(int key);
  void mainKey(int key);
  void adjustKey(int key);
  void testKey(int key);

  void openAdjustPage();
  void enterTestMode();
  void switchMode(int modeIndex);
  void fillAdjustFields();
  void storeFields();
  // Stores the fields into the copy and checks them; shows the message of
  // each failure and puts the focus back into the first failed field.
  bool storeAndCheck();
  void scheduleCheck();
  void lcdAdjustEdited();
  void programValues();
  void leaveAdjustPage();
  void sendCommand();
  void leaveTestMode();

  QLineEdit* fieldOf(AdjustField field) const;

  MainWindow& window_;
  std::unique_ptr<ServiceAdjust> adjust_;
  std::unique_ptr<ServiceLink> link_;
  bool exchanging_ = false;
  bool checkPending_ = false;
  bool checking_ = false;

  QMenu* menu_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QLabel* panels_[2] = {};
  QComboBox* secondAdjust_ = nullptr;
  QGroupBox* contrastGroup_ = nullptr;
  QGroupBox* lcdGroup_ = nullptr;
  QLineEdit* contrast_ = nullptr;
  QLineEdit* iconContrast_ = nullptr;
  QLineEdit* lcdAdjust1_ = nullptr;
  QLineEdit* lcdAdjust2_ = nullptr;
  QButtonGroup* tests_ = nullptr;
  QComboBox* annunciators_ = nullptr;
  QLineEdit* result_ = nullptr;
};

}  // namespace kpps
