/*
 * Implements the communication setup dialog. The constructor builds two tabs and fills the
 * controls from openSetup's choices; only then does it fill the port list, which matches against
 * the port name already set. The hidden portName_ holds the port that Apply uses, while portShown_
 * shows either the matching list entry or the typed text. A list click and typing both update
 * portName_. Default and Apply read every control into a SetupChoices: Default replaces it with
 * defaults and shows the result, and Apply writes it with applySetup, putting back a port given
 * for this run only when the operator left it unchanged.
 */
#include "editor/help_sections.h"
#include "dialogs/setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "dialogs/password_validator.h"
#include "dialogs/serial_port_entries.h"
#include "app/password_prompt.h"

namespace kpps {

namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Items>
QComboBox* comboBox(const char* objectName, const Items& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(objectName);
  for (const auto& item : items) box->addItem(fromView(item));
  return box;
}

QPushButton* button(const char* objectName, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(objectName);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TFmSetup::TFmSetup(PersistedSettingsStore& store, CommConfiguration& live, QWidget* parent, PortLister listPorts,
                   QString executableFolder)
    : QDialog(parent),
      store_(store),
      live_(live),
      listPorts_(listPorts ? std::move(listPorts) : PortLister(systemSerialPortEntries)),
      executableFolder_((executableFolder.isEmpty() ? QCoreApplication::applicationDirPath() : executableFolder)
                            .toStdString()) {
  setObjectName("TFmSetup");
  setWindowTitle("Setup Computer Configuration");
  setModal(true);

  auto* tabs = new QTabWidget(this);
  tabs->addTab(buildCommPortTab(), "Comm Port Settings");
  tabs->addTab(buildApplicationTab(), "Application Settings");

  auto* btnDefault = button("btnDefault", "Default", this);
  auto* btnCancel = button("btnCancel", "Cancel", this);
  auto* apply = button("TntButton2", "Apply", this);
  connect(btnDefault, &QPushButton::clicked, this, &TFmSetup::btnDefaultClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(apply, &QPushButton::clicked, this, &TFmSetup::applyClick);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDefault);
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  buttons->addWidget(apply);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);

  // The order matters: showChoices sets portName_, and buildPortList reads it to select the
  // matching entry.
  showChoices(openSetup(store_, live_, executableFolder_));
  buildPortList();
}

QWidget* TFmSetup::buildCommPortTab() {
  auto* tab = new QWidget;
  tab->setObjectName("tabCommPort");
  auto* hint = new QLabel("You have to select an available port from the list.", tab);

  portList_ = new QListWidget(tab);
  portList_->setObjectName("TntListBox1");
  // Reacts to clicks only, so moving the current row with the keyboard does not change the chosen
  // port.
  connect(portList_, &QListWidget::itemClicked, this, &TFmSetup::portListClick);

  // Editable so that a device missing from the list (a pseudo-terminal, a
  // symbolic link) can still be chosen by its path.
  portShown_ = new QLineEdit(tab);
  portShown_->setObjectName("TntEdit2");
  // textEdited fires only on the operator's typing, not on setText, so filling portShown_ from
  // code does not overwrite portName_.
  connect(portShown_, &QLineEdit::textEdited, this, &TFmSetup::portTyped);

  portName_ = new QLineEdit(tab);
  portName_->setObjectName("TntEdit1");
  // Holds the bare port name that is applied, as opposed to the full entry text shown in
  // portShown_.
  portName_->setVisible(false);

  bitRate_ = new QComboBox(tab);
  bitRate_->setObjectName("cb_bitRate");
  // The items follow the order of bitRateChoices(), so bitRateItem is an index into that list.
  for (const auto& choice : bitRateChoices()) bitRate_->addItem(QString::number(choice.bitRate));
  parity_ = comboBox("cb_parity", kParityItems, tab);
  dataBits_ = comboBox("cb_dataBits", kDataBitsItems, tab);
  stopBits_ = comboBox("cb_stopBits", kStopBitsItems, tab);

  auto* form = new QFormLayout;
  form->addRow("Port : ", portShown_);
  form->addRow("Bit Rate (max.)", bitRate_);
  form->addRow("Parity", parity_);
  form->addRow("Data Bits", dataBits_);
  form->addRow("Stop Bits", stopBits_);

  // For a pager that needs the line quiet while it stores its memory.
  fullStorageWait_ = new QCheckBox("Full Storage Wait", tab);
  fullStorageWait_->setObjectName("ck_fullStorageWait");
  fullStorageWait_->setToolTip(
      "Wait the whole store time after programming (8.5 s, 21 s for the types 177 to 180) "
      "instead of going on as soon as the pager says it is done");
  form->addRow(fullStorageWait_);

  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(hint);
  layout->addWidget(portList_);
  layout->addLayout(form);
  return tab;
}

QWidget* TFmSetup::buildApplicationTab() {
  auto* tab = new QWidget;
  tab->setObjectName("tabApplication");

  swPassword_ = new QLineEdit(tab);
  swPassword_->setObjectName("ed_swPassword");
  // Same characters as the start-up prompt accepts, so a password set here
  // can always be typed there.
  makePasswordEdit(swPassword_);

  archPath_ = new QLineEdit(tab);
  archPath_->setObjectName("ed_archPath");
  archPath_->setReadOnly(true);
  auto* browse = button("archPathBrowseBtn", "...", tab);
  connect(browse, &QPushButton::clicked, this, &TFmSetup::archPathBrowseBtnClick);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(archPath_);
  pathRow->addWidget(browse);

  auto* form = new QFormLayout(tab);
  form->addRow("SW Password", swPassword_);
  form->addRow("Arch Path", pathRow);
  return tab;
}

void TFmSetup::showChoices(const SetupChoices& c) {
  portName_->setText(QString::fromStdString(c.portName));
  bitRate_->setCurrentIndex(c.bitRateItem);
  parity_->setCurrentIndex(c.parityItem);
  dataBits_->setCurrentIndex(c.dataBitsItem);
  stopBits_->setCurrentIndex(c.stopBitsItem);
  fullStorageWait_->setChecked(c.fullStorageWait);
  swPassword_->setText(QString::fromStdString(c.softwarePassword));
  archPath_->setText(QString::fromStdString(c.archPath));
}

SetupChoices TFmSetup::choicesFromControls() const {
  SetupChoices c;
  c.portName = portName_->text().toStdString();
  c.bitRateItem = bitRate_->currentIndex();
  c.parityItem = parity_->currentIndex();
  c.dataBitsItem = dataBits_->currentIndex();
  c.stopBitsItem = stopBits_->currentIndex();
  c.fullStorageWait = fullStorageWait_->isChecked();
  // Stored in upper case, and the start-up prompt upper-cases what is typed, so the two compare
  // alike.
  c.softwarePassword = passwordInUpperCase(swPassword_->text().toStdString());
  c.archPath = archPath_->text().toStdString();
  return c;
}

void TFmSetup::buildPortList() {
  portList_->clear();
  // The entries are copied into std::string for entryForPort; the index it returns points into
  // both lists.
  const QStringList entries = listPorts_();
  portList_->addItems(entries);

  std::vector<std::string> names;
  for (const QString& entry : entries) names.push_back(entry.toStdString());
  const QString current = portName_->text();
  if (const auto found = entryForPort(names, current.toStdString())) {
    portList_->setCurrentRow(static_cast<int>(*found));
    portShown_->setText(entries[static_cast<qsizetype>(*found)]);
  } else {
    // With no matching entry, the bare name stays visible, such as a typed device path that the
    // system does not list.
    portShown_->setText(current);
  }
}

void TFmSetup::portListClick() {
  const auto* item = portList_->currentItem();
  // Nothing happens if there is no current item.
  if (!item) return;
  portShown_->setText(item->text());
  portName_->setText(QString::fromStdString(portNameOfEntry(item->text().toStdString())));
}

void TFmSetup::portTyped(const QString& text) {
  portList_->clearSelection();
  // The selection is cleared so that no list entry appears chosen while the typed text, trimmed of
  // spaces, is the port.
  portName_->setText(text.trimmed());
}

void TFmSetup::archPathBrowseBtnClick() {
  const QString folder = QFileDialog::getExistingDirectory(this, "Select Archive Directory", archPath_->text());
  // A cancelled folder dialog returns an empty string, which leaves the old path in place.
  if (!folder.isEmpty()) archPath_->setText(folder);
}

void TFmSetup::btnDefaultClick() {
  // Starts from the current controls and passes them, with live_, to selectSetupDefaults. store_
  // is not involved, so nothing is saved until Apply.
  SetupChoices c = choicesFromControls();
  selectSetupDefaults(c, live_);
  showChoices(c);
}

// Stored without the device path, matching how applyClick compares ports.
void TFmSetup::keepStoredPort(std::string storedPort) { storedPort_ = withoutDevicePath(storedPort); }

void TFmSetup::applyClick() {
  SetupChoices choices = choicesFromControls();
  const std::string runPort = live_.portName;
  // Both ports are compared after withoutDevicePath. If they match while a run port is in force,
  // the settings receive storedPort_ instead of the port in force.
  const bool keepRunPort = storedPort_ && withoutDevicePath(choices.portName) == withoutDevicePath(runPort);
  if (keepRunPort) choices.portName = *storedPort_;
  applySetup(store_, choices, live_, executableFolder_);
  // applySetup updates live_, so the run's own port is put back afterwards.
  if (keepRunPort) live_.portName = runPort;
  accept();
}

void TFmSetup::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // F1 is taken here and turned into a help request; it never reaches QDialog.
    emit helpRequested(kHelpContextSetup);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kpps
