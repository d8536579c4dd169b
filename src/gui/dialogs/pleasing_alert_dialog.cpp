/*
 * Builds the modal editor for the notes of the pleasing alert tune, and the function that opens
 * it. The constructor lays out one tone list per note in blocks of kNotesPerColumn rows. It wires
 * the lists and the four buttons to a PleasingAlertEditor that the dialog owns, and every change
 * goes through that editor. After Abort or Default, reload() refills the lists from the editor; a
 * list the operator picks from already shows its choice. editPleasingAlert blocks re-entry with a
 * static flag, runs the dialog, tells the alert page it closed, signals an edit only if the stored
 * tune text changed, and redraws.
 */
#include "pleasing_alert_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "editor_pages.h"
#include "editor/editor_model.h"
#include "editor/pleasing_alert_editor.h"

namespace kpps {
namespace {

// Rows per block of notes. With 16 notes this gives two blocks, each taking three grid columns:
// number, list and an empty gap.
constexpr int kNotesPerColumn = 8;

// A button that acts by its tag, as the bottom three do.
QPushButton* button(QWidget* parent, const char* name, const char* caption, int tag) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setProperty("tag", tag);
  // Without auto-default, Enter does not click whichever of these buttons has focus.
  b->setAutoDefault(false);
  return b;
}

// Makes the label bold while keeping the size and family of the parent's font.
QLabel* heading(QWidget* parent, const char* caption) {
  auto* l = new QLabel(caption, parent);
  QFont bold = l->font();
  bold.setBold(true);
  l->setFont(bold);
  return l;
}

}  // namespace

TFmPleasingAlert::TFmPleasingAlert(SettingsStore& store, Operator& op, QWidget* parent)
    : QDialog(parent), editor_(std::make_unique<PleasingAlertEditor>(store, op)) {
  setObjectName("FmPleasingAlert");
  setWindowTitle("Programmable Pleasing Alert");

  // The tones go in order, so a list's index is the tone number that changeNote receives and
  // note() returns.
  QStringList tones;
  for (const char* name : nominalToneNames()) tones << name;

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  // Headings sit on row 0 at columns block*3 and block*3+1, which leaves column block*3+2 empty as
  // the gap.
  for (int block = 0; block < kPleasingNotes / kNotesPerColumn; ++block) {
    grid->addWidget(heading(this, "NOTE"), 0, block * 3);
    grid->addWidget(heading(this, "FREQUENCY"), 0, block * 3 + 1);
  }
  for (int i = 0; i < kPleasingNotes; ++i) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString("cb_pleasingAlertFreq%1").arg(i));
    list->setProperty("tag", 2 * i);
    list->addItems(tones);
    // Lets the popup show every tone without scrolling.
    list->setMaxVisibleItems(tones.size());
    // Kept so that reload() can reach each list; the dialog, as parent, owns the widget.
    notes_[std::size_t(i)] = list;
    auto* number = new QLabel(QString::number(i + 1), this);
    number->setBuddy(list);
    // Example: note index 10 goes to row 1 + 10 % 8 = 3 and column (10 / 8) * 3 = 3, with its
    // number in column 3 and its list in column 4.
    const int row = 1 + i % kNotesPerColumn;
    const int column = (i / kNotesPerColumn) * 3;
    grid->addWidget(number, row, column, Qt::AlignRight);
    grid->addWidget(list, row, column + 1);
    // Only the operator's choice edits a note and sounds it; a reload does not.
    connect(list, &QComboBox::activated, this, [this, i](int tone) { editor_->changeNote(i, tone); });
  }
  // Column 2 is the gap between the first and second blocks.
  grid->setColumnMinimumWidth(2, 16);

  auto* play = button(this, "alertBtn1", "ALT-A Play", 0);
  auto* abortButton = button(this, "alertBtn2", "ESC Abort", 27);
  auto* defaultButton = button(this, "alertBtn3", "F6 Default", 117);
  auto* done = button(this, "alertBtn4", "F10 Done", 121);
  connect(play, &QPushButton::clicked, this, [this] { editor_->play(); });
  connect(abortButton, &QPushButton::clicked, this, &TFmPleasingAlert::abort);
  connect(defaultButton, &QPushButton::clicked, this, &TFmPleasingAlert::setDefault);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  // The shortcut clicks Play, so Alt+A runs the same play lambda as the button.
  auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_A), this);
  connect(shortcut, &QShortcut::activated, play, &QPushButton::click);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(play);
  buttons->addStretch();
  buttons->addWidget(abortButton);
  buttons->addWidget(defaultButton);
  buttons->addWidget(done);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // The dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Fills the lists from the editor's current notes before the dialog is first shown.
  reload();
}

TFmPleasingAlert::~TFmPleasingAlert() = default;

// Every list shows the tone of its note; a tone no item shows leaves it blank.
void TFmPleasingAlert::reload() {
  for (int i = 0; i < kPleasingNotes; ++i) {
    QComboBox* list = notes_[std::size_t(i)];
    const int tone = editor_->note(i);
    // Index -1 clears the selection, so a tone at or beyond the item count shows as blank rather
    // than as a wrong tone.
    list->setCurrentIndex(tone < list->count() ? tone : -1);
  }
}

// The editor restores the tune, then the lists are refreshed because the editor changed the notes
// behind them.
void TFmPleasingAlert::abort() {
  editor_->abort();
  reload();
}

void TFmPleasingAlert::setDefault() {
  editor_->setDefault();
  reload();
}

// Esc would otherwise reach QDialog and reject the dialog; here it only aborts. Other keys, Enter
// among them, keep their normal dialog handling.
void TFmPleasingAlert::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: abort(); return;  // restores and stays open
    case Qt::Key_F6: setDefault(); return;
    case Qt::Key_F10: accept(); return;
    case Qt::Key_F1: return;  // no help here
    default: QDialog::keyPressEvent(event);
  }
}

void editPleasingAlert(EditorPages& editor, Operator& op, QWidget* parent) {
  // Shared by every call, so a second request while exec() is running returns at once.
  static bool busy = false;
  if (busy) return;
  busy = true;
  SettingsStore& store = editor.model().store();
  // Taken before the dialog opens; only a difference in this text counts as an edit. Changing a
  // note and then setting it back therefore emits nothing.
  const std::string before = store.text(Setting::pleasingAlertTune);
  {
    // The inner scope destroys the dialog, and with it the editor, before the alert page is told
    // that it closed.
    TFmPleasingAlert dialog(store, op, parent);
    dialog.exec();
  }
  editor.model().alertPage().pleasingAlertEditorClosed();
  if (store.text(Setting::pleasingAlertTune) != before) emit editor.binding().edited();
  // Redraws in every case, whether or not anything was edited.
  editor.binding().redraw();
  // Requests queued before it closed are over once the event loop has
  // handled them.
  QTimer::singleShot(0, QCoreApplication::instance(), [] { busy = false; });
}

}  // namespace kpps
