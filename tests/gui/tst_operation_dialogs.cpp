// The dialogs a pager operation raises, as the window really shows them:
// each must be the active modal widget, hold the keyboard focus, sit centred
// on the main window, be wide enough for its caption, and never lie under
// the progress window (which otherwise stays on top of everything).
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app_options.h"
#include "dialogs/memory_sn_dialog.h"
#include "dialogs/security_dialog.h"
#include "editor_fixture.h"
#include "main_window.h"
#include "on_top.h"
#include "pager_commands.h"
#include "settings_file.h"

#ifndef Q_MOC_RUN
#include "link/link_codes.h"
#include "virtual_pager.h"
#endif

using namespace kpps;
using namespace kpps::test;

namespace {

// What one dialog looked like while it was open.
struct Seen {
  QString kind;        // class name
  QString text;        // a message box's text
  bool covered = false;
  bool active = false;
  bool focused = false;
  bool centred = false;
  bool captionFits = false;
  bool passwordMasked = true;
};

// Watches for modal dialogs for as long as it lives; notes each one and
// answers it: No to a question, OK to a message, the pager's password to the
// password prompt, Cancel to the memory dialog.
class DialogWatcher {
 public:
  DialogWatcher(MainWindow& window, QString password) : window_(window), password_(std::move(password)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(20);
  }

  std::vector<Seen> seen;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_) return;
    // Give the window system a moment to activate it, as a person would.
    if (QApplication::activeWindow() != modal && ++waits_ < 25) return;
    waits_ = 0;
    last_ = modal;
    seen.push_back(observe(*modal));
    answer(*modal);
  }

  Seen observe(QWidget& dialog) const {
    Seen s;
    s.kind = dialog.metaObject()->className();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) s.text = box->text();
    const ProgressWindow* progress = window_.progressWindow();
    s.covered = progress && progress->isVisible() && progress->frameGeometry().intersects(dialog.frameGeometry());
    s.active = QApplication::activeWindow() == &dialog;
    QWidget* focus = QApplication::focusWidget();
    s.focused = focus && (focus == &dialog || dialog.isAncestorOf(focus));
    const QPoint offset = dialog.frameGeometry().center() - window_.frameGeometry().center();
    s.centred = offset.manhattanLength() <= 4;
    s.captionFits = dialog.width() >= captionWidth(dialog);
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>("pwdLabelEdit"))
      s.passwordMasked &= edit->echoMode() == QLineEdit::Password;
    return s;
  }

  void answer(QWidget& dialog) const {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      QAbstractButton* no = box->button(QMessageBox::No);
      (no ? no : box->button(QMessageBox::Ok))->click();
    } else if (auto* prompt = qobject_cast<TFmSecurity*>(&dialog)) {
      QTest::keyClicks(prompt->findChild<QLineEdit*>("pwdLabelEdit"), password_);
      prompt->findChild<QPushButton*>("submitBtn")->click();
    } else if (auto* other = qobject_cast<QDialog*>(&dialog)) {
      other->reject();
    }
  }

  MainWindow& window_;
  QString password_;
  QTimer timer_;
  QPointer<QWidget> last_;
  int waits_ = 0;
};

enum class Pager { Missing, Silent, Protected, Unprogrammed };

std::unique_ptr<sim::VirtualPager> startPager(Pager kind) {
  if (kind == Pager::Missing) return nullptr;
  sim::PagerConfig config;
  config.pagerType = 177;
  config.storeTime = Millis{50};
  config.noAnswer = kind == Pager::Silent;
  config.unprogrammed = kind == Pager::Unprogrammed;
  if (kind == Pager::Protected) config.password = "SECRET";
  auto pager = std::make_unique<sim::VirtualPager>(config);
  std::string error;
  if (!pager->start(error)) qFatal("virtual pager: %s", error.c_str());
  return pager;
}

}  // namespace

Q_DECLARE_METATYPE(Pager)

class OperationDialogsTest : public QObject {
  Q_OBJECT
  QTemporaryDir settingsDir;
  QTemporaryDir dataDir;
  QTemporaryDir files;
  std::unique_ptr<MainWindow> window;

 private slots:
  void init() {
    qputenv(kSettingsFileVariable, settingsDir.filePath("kestra-pps.ini").toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    window = std::make_unique<MainWindow>();  // the dialogs Qt shows
    QVERIFY(window->startUp({}));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    LinkTimings timings;
    timings.storeCompletion2048 = Millis{150};
    timings.storeCompletion4096 = Millis{150};
    window->pagerCommands().setLinkTimings(timings);
  }
  void cleanup() { window.reset(); }

  void dialogIsOnTopAndFocused_data() {
    QTest::addColumn<Pager>("pager");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("firstDialog");
    QTest::newRow("missing port") << Pager::Missing << int(Qt::Key_F3) << "QMessageBox";
    QTest::newRow("silent pager: retry?") << Pager::Silent << int(Qt::Key_F3) << "QMessageBox";
    QTest::newRow("pager password") << Pager::Protected << int(Qt::Key_F3) << "kpps::TFmSecurity";
    QTest::newRow("memory and serial number") << Pager::Unprogrammed << int(Qt::Key_F2) << "kpps::TFmMemorySn";
  }

  void dialogIsOnTopAndFocused() {
    QFETCH(Pager, pager);
    QFETCH(int, key);
    QFETCH(QString, firstDialog);
    auto simulated = startPager(pager);
    CommConfiguration& comm = window->state().comm;
    comm.portName = simulated ? simulated->portPath() : "/dev/ttyUSB_kpps_missing";
    comm.bitRate = 57600;
    comm.configuredRateCommand = configuredRateCommandFor(57600);
    if (key == Qt::Key_F2) {  // programming starts from a codeplug in the editor
      const QString path = files.filePath("pager.cp");
      QVERIFY(writeType177Codeplug(path, 1234));
      window->openCodeplugFile(path);
      QCOMPARE(window->pages()->currentIndex(), 0);
    }

    DialogWatcher watcher(*window, "SECRET");
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key));
    QVERIFY(!window->isBusy());

    QVERIFY(!watcher.seen.empty());
    QCOMPARE(watcher.seen.front().kind, firstDialog);
    for (const Seen& s : watcher.seen) {
      const QByteArray what = (s.kind + " " + s.text).toUtf8();
      QVERIFY2(!s.covered, what);
      QVERIFY2(s.active, what);
      QVERIFY2(s.focused, what);
      QVERIFY2(s.centred, what);
      QVERIFY2(s.captionFits, what);
      QVERIFY2(s.passwordMasked, what);
    }
  }
};

QTEST_MAIN(OperationDialogsTest)
#include "tst_operation_dialogs.moc"
