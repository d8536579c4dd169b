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

#include "codeplug/pager_types.h"
#include "editor/memory_partitions.h"
#include "link/tdcomm.h"
#include "settings/settings_store.h"

namespace kpps {
namespace {
constexpr int kSerialNumberLength = 10;
constexpr int kKeepAliveMs = 300;
constexpr Byte kKeepAliveByte = 0x55;
// A pager without a memory partition is asked only its serial number.
bool unpartitioned(int pagerType) { return inTypeSet(pagerType, kUnpartitioned); }
bool holdsPortOpen(int pagerType) { return inTypeSet(pagerType, kKeepsPortOpen); }

}  // namespace

TFmMemorySn::TFmMemorySn(SettingsStore& store, int pagerType, bool converterTarget, TDComm* port, QWidget* parent)
    : QDialog(parent), store_(store), pagerType_(pagerType), converterTarget_(converterTarget), port_(port) {
  setObjectName("FmMemorySn");
  setWindowTitle("SerialNo / Memory  Partitions Size");

  auto* serialGroup = new QGroupBox(this);
  auto* serialLabel = new QLabel("Enter Serial #", serialGroup);
  serialNumber_ = new QLineEdit(serialGroup);
  serialNumber_->setObjectName("ed_newSerialNumber");
  serialNumber_->setMaxLength(kSerialNumberLength);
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
  for (QWidget* w : {static_cast<QWidget*>(personalLabel_), static_cast<QWidget*>(maildropLabel_),
                     static_cast<QWidget*>(personal_), static_cast<QWidget*>(maildrop_)})
    w->setEnabled(false);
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
  timer_->setInterval(kKeepAliveMs);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (port_ && port_->writeByte(kKeepAliveByte)) ++keepAliveBytes_;
  });
  if (port_ && holdsPortOpen(pagerType_) && port_->open()) timer_->start();
}

TFmMemorySn::~TFmMemorySn() { stopKeepAlive(); }

void TFmMemorySn::stopKeepAlive() {
  if (!timer_->isActive()) return;
  timer_->stop();
  port_->close();
}

void TFmMemorySn::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  result_ = Result::Cancelled;
  serialNumber_->setFocus();
  codeOnShow_ = defaultPersonalSizeCode(store_.get(Setting::memorySizeKB) == 32);
  store_.set(Setting::personalMemorySizeCode, codeOnShow_);
  if (unpartitioned(pagerType_)) return;
  for (QWidget* w : {static_cast<QWidget*>(personalLabel_), static_cast<QWidget*>(maildropLabel_),
                     static_cast<QWidget*>(personal_), static_cast<QWidget*>(maildrop_)})
    w->setEnabled(true);
  fillLists();
}

void TFmMemorySn::fillLists() {
  large_ = usesLargePartitions(store_);
  auto rows = memoryPartitions(large_);
  // All memory personal leaves nothing for a maildrop code to use.
  if (hasMaildropCode(store_, pagerType_, converterTarget_)) rows = rows.first(rows.size() - 1);
  personal_->clear();
  maildrop_->clear();
  for (const MemoryPartition& row : rows) {
    personal_->addItem(QString::fromLatin1(row.personal));
    maildrop_->addItem(QString::fromLatin1(row.maildrop));
  }
  // The row of the code the pager starts with; the default row of these
  // partitions when the lists have no such row.
  int index = partitionIndexOf(large_, codeOnShow_);
  if (index < 0 || index >= personal_->count()) index = partitionIndexOf(large_, defaultPersonalSizeCode(large_));
  selectRow(index);
}

void TFmMemorySn::selectRow(int index) {
  personal_->setCurrentIndex(index);
  maildrop_->setCurrentIndex(index);
}

void TFmMemorySn::accept() {
  store_.setText(Setting::serialNumber, serialNumber_->text().toStdString());
  if (!unpartitioned(pagerType_)) {
    const int index = personal_->currentIndex();
    const int code = index >= 0 ? memoryPartitions(large_)[std::size_t(index)].sizeCode
                                : defaultPersonalSizeCode(large_);
    store_.set(Setting::personalMemorySizeCode, code);
    const MemoryPartition& row = partitionFor(large_, code);
    store_.setText(Setting::persMemSizeString, row.personal);
    store_.setText(Setting::persMaildropString, row.maildrop);
  }
  result_ = 0;
  stopKeepAlive();
  QDialog::accept();
}

void TFmMemorySn::reject() {
  serialNumber_->clear();
  if (!unpartitioned(pagerType_)) store_.set(Setting::personalMemorySizeCode, codeOnShow_);
  result_ = Result::Cancelled;
  stopKeepAlive();
  QDialog::reject();
}

}  // namespace kpps
