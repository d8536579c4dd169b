#pragma once
// TFmSetup: the communication setup dialog. The operator picks the serial
// port (from the system's list, or by typing a device path such as a
// pseudo-terminal), the line settings, the software password and the work
// files folder. Apply writes them to the persisted settings and updates the
// running configuration; the caller then closes the serial port and copies
// the configuration into it.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "app/comm_setup.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kpps {

// Help context of the dialog (F1).

class TFmSetup : public QDialog {
  Q_OBJECT
 public:
  using PortLister = std::function<QStringList()>;

  // `live` is the running configuration: its port is the one shown as
  // current; Default and Apply update it.
  TFmSetup(PersistedSettingsStore& store, CommConfiguration& live, QWidget* parent = nullptr,
           PortLister listPorts = {}, QString executableFolder = {});

  // The port in force was given for this run only: unless the operator
  // chooses another port, Apply leaves `storedPort` in the settings and the
  // run keeps its port.
  void keepStoredPort(std::string storedPort);

 signals:
  void helpRequested(int context);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildCommPortTab();
  QWidget* buildApplicationTab();
  void showChoices(const SetupChoices& choices);
  SetupChoices choicesFromControls() const;
  void buildPortList();
  void portListClick();
  void portTyped(const QString& text);
  void archPathBrowseBtnClick();
  void btnDefaultClick();
  void applyClick();

  PersistedSettingsStore& store_;
  CommConfiguration& live_;
  PortLister listPorts_;
  std::string executableFolder_;
  std::optional<std::string> storedPort_;  // set while a run's own port is in force

  QListWidget* portList_;   // TntListBox1
  QLineEdit* portShown_;    // TntEdit2
  QLineEdit* portName_;     // TntEdit1 (hidden)
  QComboBox* bitRate_;
  QComboBox* parity_;
  QComboBox* dataBits_;
  QComboBox* stopBits_;
  QCheckBox* fullStorageWait_;
  QLineEdit* swPassword_;
  QLineEdit* archPath_;
};

}  // namespace kpps
