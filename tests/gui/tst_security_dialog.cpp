/*
 * Drives the password dialog TFmSecurity through real key and mouse events, in its software and
 * pager modes, and the startup check askStartupPassword built on it. Each test creates its own
 * ScriptedOperator, which records in `messages` the code of every message the dialog shows, so the
 * tests share no state. A test types into the edit, submits with the Submit button or Enter, and
 * then checks passwordResult(), the QDialog result and the recorded codes. The dialog has to be
 * shown and exposed before any events are sent to it.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <vector>

#include "dialogs/security_dialog.h"
#include "common/password_scrambler.h"
#include "scripted_operator.h"

using namespace kpps;

namespace {

// Finds a named descendant of type W. A missing child ends the whole run through qFatal instead of
// returning null, so callers can use the pointer directly.
template <typename W>
W* child(QWidget& dialog, const char* name) {
  auto* w = dialog.findChild<W*>(name);
  if (!w) qFatal("no child %s", name);
  return w;
}

// Key and mouse events sent before the window is exposed may not reach it, so every test that
// types waits here first and aborts if the window never appears.
void showAndWait(QDialog& dialog) {
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("password prompt not shown");
}

}  // namespace

class TestSecurityDialog : public QObject {
  Q_OBJECT
 private slots:
  void captionsAndLabels_data();
  void captionsAndLabels();
  void softwarePasswordSubmit_data();
  void softwarePasswordSubmit();
  void closingWithoutSubmitLeavesMinusOne();
  void editTakesOnlyPasswordCharacters();
  void pagerPasswordBytes();
  void startUpLock();
};

// Each row gives the mode and the new-password choice, with the caption and label that result.
// newPassword matters only in pager mode, because setNewPagerPassword is called only there.
void TestSecurityDialog::captionsAndLabels_data() {
  QTest::addColumn<bool>("pagerMode");
  QTest::addColumn<bool>("newPassword");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("label");
  QTest::newRow("software") << false << false << "SOFTWARE PASSWORD" << "Enter Software Password";
  QTest::newRow("pager current") << true << false << "PASSWORD" << "Enter Current Password";
  QTest::newRow("pager new") << true << true << "PASSWORD" << "Enter New Password";
}

void TestSecurityDialog::captionsAndLabels() {
  QFETCH(bool, pagerMode);
  QFETCH(bool, newPassword);
  QFETCH(QString, caption);
  QFETCH(QString, label);
  test::ScriptedOperator op;
  TFmSecurity d(pagerMode ? PasswordPromptMode::PagerPassword : PasswordPromptMode::SoftwarePassword, op);
  if (pagerMode) d.setNewPagerPassword(newPassword);
  QCOMPARE(d.windowTitle(), caption);
  QCOMPARE(child<QLabel>(d, "pwdLabelEditLabel")->text(), label);
  QCOMPARE(child<QPushButton>(d, "submitBtn")->text(), QString("Submit"));
  QCOMPARE(child<QPushButton>(d, "clearBtn")->text(), QString("Clear"));
}

// The lower-case row is accepted because the edit upper-cases the letters typed, as
// editTakesOnlyPasswordCharacters shows, so "kestra 1" arrives as "KESTRA 1". A prefix such as
// "KESTRA" and an empty entry are both rejected with -105.
void TestSecurityDialog::softwarePasswordSubmit_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("withEnter");
  QTest::addColumn<int>("result");
  QTest::addColumn<int>("dialogResult");
  QTest::newRow("right") << "KESTRA 1" << false << 0 << int(QDialog::Accepted);
  QTest::newRow("right, lower case, Enter") << "kestra 1" << true << 0 << int(QDialog::Accepted);
  QTest::newRow("wrong") << "KESTRA" << false << -105 << int(QDialog::Rejected);
  QTest::newRow("wrong, Enter") << "KESTRA 2" << true << -105 << int(QDialog::Rejected);
  QTest::newRow("empty") << "" << false << -105 << int(QDialog::Rejected);
}

void TestSecurityDialog::softwarePasswordSubmit() {
  QFETCH(QString, typed);
  QFETCH(bool, withEnter);
  QFETCH(int, result);
  QFETCH(int, dialogResult);
  test::ScriptedOperator op;
  TFmSecurity d(PasswordPromptMode::SoftwarePassword, op);
  d.setStoredPassword("KESTRA 1");
  showAndWait(d);
  auto* edit = child<QLineEdit>(d, "pwdLabelEdit");
  QTest::keyClicks(edit, typed);
  // The two ways to submit are expected to give the same result.
  if (withEnter)
    QTest::keyClick(edit, Qt::Key_Return);
  else
    QTest::mouseClick(child<QPushButton>(d, "submitBtn"), Qt::LeftButton);

  QCOMPARE(d.passwordResult(), result);
  QCOMPARE(d.result(), dialogResult);
  QVERIFY(!d.isVisible());
  // One message for a wrong password, shown once even when Enter submitted.
  QCOMPARE(op.messages, result == 0 ? std::vector<int>{} : std::vector<int>{-105});
}

// After a wrong submit leaves -105, showing the dialog again resets the result to -1. Escape then
// closes it without changing the result or adding a message, so the list still holds only the
// first -105.
void TestSecurityDialog::closingWithoutSubmitLeavesMinusOne() {
  test::ScriptedOperator op;
  TFmSecurity d(PasswordPromptMode::SoftwarePassword, op);
  d.setStoredPassword("KESTRA");
  showAndWait(d);
  QTest::keyClicks(child<QLineEdit>(d, "pwdLabelEdit"), "X");
  QTest::mouseClick(child<QPushButton>(d, "submitBtn"), Qt::LeftButton);
  QCOMPARE(d.passwordResult(), -105);
  // Shown again, the prompt starts over at -1; Escape closes it.
  showAndWait(d);
  QCOMPARE(d.passwordResult(), -1);
  QTest::keyClick(&d, Qt::Key_Escape);
  QVERIFY(!d.isVisible());
  QCOMPARE(d.passwordResult(), -1);
  QCOMPARE(op.messages, std::vector<int>{-105});
}

// "ab-c!d 9_" becomes "ABCD 9": letters are upper-cased, the digit and space are kept, and '-',
// '!' and '_' are dropped. Text inserted without key events is dropped as well. Of the ten letters
// typed next, only "XYZW" is kept, because 6 + 4 reaches the 10-character limit. Clear empties the
// edit and leaves the dialog open.
void TestSecurityDialog::editTakesOnlyPasswordCharacters() {
  test::ScriptedOperator op;
  TFmSecurity d(PasswordPromptMode::PagerPassword, op);
  showAndWait(d);
  auto* edit = child<QLineEdit>(d, "pwdLabelEdit");
  QTest::keyClicks(edit, "ab-c!d 9_");
  edit->insert(QString::fromUtf8("\xc3\xa9"));  // pasted, not typed
  QTest::keyClicks(edit, "xyzwvutsrq");
  QCOMPARE(edit->text(), QString("ABCD 9XYZW"));
  QTest::mouseClick(child<QPushButton>(d, "clearBtn"), Qt::LeftButton);
  QCOMPARE(edit->text(), QString());
  QVERIFY(d.isVisible());
}

void TestSecurityDialog::pagerPasswordBytes() {
  test::ScriptedOperator op;
  std::vector<int> waits;
  TFmSecurity d(PasswordPromptMode::PagerPassword, op);
  // The recorder replaces the dialog's busy wait, so the delay it asks for is captured instead of
  // stalling the test.
  d.setBusyWait([&](int ms) { waits.push_back(ms); });
  showAndWait(d);
  QTest::keyClicks(child<QLineEdit>(d, "pwdLabelEdit"), "ab1");
  QTest::mouseClick(child<QPushButton>(d, "submitBtn"), Qt::LeftButton);

  // The typed "ab1" is upper-cased and padded with seven spaces to ten characters before
  // scrambling.
  const std::string expected = scramblePassword("AB1       ");
  const auto& bytes = d.pagerPasswordBytes();
  QCOMPARE(std::string(bytes.begin(), bytes.end()), expected);
  QCOMPARE(waits, std::vector<int>{1000});
  QCOMPARE(d.passwordResult(), 0);
  QCOMPARE(d.result(), int(QDialog::Accepted));
  QVERIFY(op.messages.empty());
}

void TestSecurityDialog::startUpLock() {
  test::ScriptedOperator op;
  // No password stored: no prompt, go on.
  QCOMPARE(askStartupPassword("", op), 0);

  // With a password the prompt is modal; answer it from the event loop.
  const auto answer = [](const QString& typed) {
    QTimer::singleShot(0, [typed] {
      auto* prompt = qobject_cast<TFmSecurity*>(QApplication::activeModalWidget());
      if (!prompt) qFatal("no password prompt");
      QTest::keyClicks(prompt->findChild<QLineEdit*>("pwdLabelEdit"), typed);
      QTest::keyClick(prompt->findChild<QLineEdit*>("pwdLabelEdit"), Qt::Key_Return);
    });
  };
  answer("wrong");
  QCOMPARE(askStartupPassword("KESTRA", op), -105);
  QCOMPARE(op.messages, std::vector<int>{-105});
  // The lower-case answer matches the stored "KESTRA", and the unchanged message list shows no
  // message was added.
  answer("kestra");
  QCOMPARE(askStartupPassword("KESTRA", op), 0);
  QCOMPARE(op.messages, std::vector<int>{-105});
}

QTEST_MAIN(TestSecurityDialog)
#include "tst_security_dialog.moc"
