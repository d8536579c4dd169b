#pragma once
// TFmMemorySn: asked before the first programming of an unprogrammed pager,
// it takes the pager's new serial number and the split of its message memory
// between personal and maildrop messages. The two lists always show the
// same row. OK stores both into the settings; Cancel or the close box stops
// the programming.
#include <memory>

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kpps {

class MemorySerialForm;
class PortKeepAlive;
class SettingsStore;
class TDComm;

class TFmMemorySn : public QDialog {
  Q_OBJECT
 public:
  // `port`: for the 4096-byte pager types (177-180) the dialog holds the
  // port open and sends 0x55 every 300 ms, so that the pager keeps waiting
  // while the operator types. Null: nothing is sent.
  TFmMemorySn(SettingsStore& store, int pagerType, bool converterTarget, TDComm* port, QWidget* parent = nullptr);
  ~TFmMemorySn() override;

  // 0 after OK, -17 after Cancel or the close box.
  int memoryResult() const { return result_; }
  // Bytes sent to keep the pager waiting.
  int keepAliveBytes() const;

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void selectRow(int index);
  void stopKeepAlive();

  // Held apart: their headers are not for moc.
  std::unique_ptr<MemorySerialForm> form_;
  std::unique_ptr<PortKeepAlive> keepAlive_;
  int result_;
  QLineEdit* serialNumber_;
  QLabel* personalLabel_;
  QLabel* maildropLabel_;
  QComboBox* personal_;
  QComboBox* maildrop_;
  QPushButton* okBtn_;
  QPushButton* cancelBtn_;
  QTimer* timer_;
};

}  // namespace kpps
