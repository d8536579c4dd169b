/*
 * Builds the serial number and memory partition dialog and leaves the rules to a MemorySerialForm;
 * the dialog only moves values between widgets and the form. Each showing resets the result to
 * cancelled, opens the form and, only when the form asks for a partition, enables and fills both
 * lists from the form's rows. OK hands the typed serial and the personal list's index to the form,
 * Cancel asks the form to cancel; both stop the keep-alive before closing, and the destructor
 * stops it too. From construction a timer calls the PortKeepAlive's tick at its interval while it
 * reports running.
 */
#include "memory_sn_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/memory_serial_form.h"
#include "link/port_keep_alive.h"

namespace kpps {

TFmMemorySn::TFmMemorySn(SettingsStore& store, int pagerType, bool converterTarget, TDComm* port, QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<MemorySerialForm>(store, pagerType, converterTarget)),
      keepAlive_(std::make_unique<PortKeepAlive>(port, pagerType)),
      result_(MemorySerialForm::kCancelled) {
  setObjectName("FmMemorySn");
  setWindowTitle("SerialNo / Memory  Partitions Size");

  auto* serialGroup = new QGroupBox(this);
  auto* serialLabel = new QLabel("Enter Serial #", serialGroup);
  serialNumber_ = new QLineEdit(serialGroup);
  serialNumber_->setObjectName("ed_newSerialNumber");
  serialNumber_->setMaxLength(MemorySerialForm::kSerialNumberLength);
  // textEdited fires only for the operator's edits, not for setText, so upper-casing does not call
  // itself again; the cursor is saved because setText moves it to the end. Typing "x" between "A"
  // and "B" gives "AXB" with the cursor still after the X.
  connect(serialNumber_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int cursor = serialNumber_->cursorPosition();
    serialNumber_->setText(text.toUpper());
    serialNumber_->setCursorPosition(cursor);
  });
  auto* serialLayout = new QHBoxLayout(serialGroup);
  serialLayout->addWidget(serialLabel);
  serialLayout->addWidget(serialNumber_);

  personalLabel_ = new QLabel("Personal Memory Size", this);
  maildropLabel_ = new QLabel("Maildrop Memory Size", this);
  personal_ = new QComboBox(this);
  personal_->setObjectName("cb_persMemSizeString");
  maildrop_ = new QComboBox(this);
  maildrop_->setObjectName("cb_persMaildropString");
  // The lists and their labels stay disabled until showEvent finds that the form asks for a
  // partition.
  for (QWidget* w : {static_cast<QWidget*>(personalLabel_), static_cast<QWidget*>(maildropLabel_),
                     static_cast<QWidget*>(personal_), static_cast<QWidget*>(maildrop_)})
    w->setEnabled(false);
  // A pick in either list selects the same index in both; accept reads only the personal list's
  // index, which is enough because the two always match.
  connect(personal_, &QComboBox::activated, this, [this](int index) { selectRow(index); });
  connect(maildrop_, &QComboBox::activated, this, [this](int index) { selectRow(index); });

  okBtn_ = new QPushButton("OK", this);
  okBtn_->setObjectName("okBtn");
  okBtn_->setDefault(true);
  cancelBtn_ = new QPushButton("Cancel", this);
  cancelBtn_->setObjectName("cancelBtn");
  connect(okBtn_, &QPushButton::clicked, this, &TFmMemorySn::accept);
  connect(cancelBtn_, &QPushButton::clicked, this, &TFmMemorySn::reject);

  auto* lists = new QGridLayout;
  lists->addWidget(personalLabel_, 0, 0);
  lists->addWidget(personal_, 0, 1);
  lists->addWidget(maildropLabel_, 1, 0);
  lists->addWidget(maildrop_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okBtn_);
  buttons->addWidget(cancelBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(serialGroup);
  layout->addLayout(lists);
  layout->addLayout(buttons);

  timer_ = new QTimer(this);
  timer_->setObjectName("tmr1");
  timer_->setInterval(PortKeepAlive::kInterval);
  connect(timer_, &QTimer::timeout, this, [this] { keepAlive_->tick(); });
  // When the keep-alive is not running the timer exists but is never started.
  if (keepAlive_->running()) timer_->start();
}

// Covers a dialog destroyed without going through OK or Cancel.
TFmMemorySn::~TFmMemorySn() { stopKeepAlive(); }

int TFmMemorySn::keepAliveBytes() const { return keepAlive_->bytesSent(); }

void TFmMemorySn::stopKeepAlive() {
  timer_->stop();
  keepAlive_->stop();
}

void TFmMemorySn::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Reset on every showing so an earlier OK does not carry over.
  result_ = MemorySerialForm::kCancelled;
  serialNumber_->setFocus();
  form_->open();
  // When no partition is asked, the lists keep their earlier state: disabled on the first showing.
  if (!form_->asksPartition()) return;
  for (QWidget* w : {static_cast<QWidget*>(personalLabel_), static_cast<QWidget*>(maildropLabel_),
                     static_cast<QWidget*>(personal_), static_cast<QWidget*>(maildrop_)})
    w->setEnabled(true);
  // Cleared first so a repeated showing does not add the rows twice; row texts are read as
  // Latin-1.
  personal_->clear();
  maildrop_->clear();
  for (const MemoryPartition& row : form_->rows()) {
    personal_->addItem(QString::fromLatin1(row.personal));
    maildrop_->addItem(QString::fromLatin1(row.maildrop));
  }
  selectRow(form_->startRow());
}

void TFmMemorySn::selectRow(int index) {
  personal_->setCurrentIndex(index);
  maildrop_->setCurrentIndex(index);
}

void TFmMemorySn::accept() {
  // The personal list's current index stands for the chosen row; it is -1 when the lists were
  // never filled.
  result_ = form_->accept(serialNumber_->text().toStdString(), personal_->currentIndex());
  stopKeepAlive();
  QDialog::accept();
}

// Esc and the close box reach this through QDialog as well.
void TFmMemorySn::reject() {
  serialNumber_->clear();
  result_ = form_->cancel();
  stopKeepAlive();
  QDialog::reject();
}

}  // namespace kpps
