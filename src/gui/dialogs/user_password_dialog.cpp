/*
 * Implements the dialog that enters the user password as a sequence of pager arrow keys, and the
 * function that opens it. TFmKeyboard owns a UserPasswordKeys seeded from the page's current
 * password. Each arrow, Backspace and Delete All changes that object, and showKeys then refreshes
 * the key names, the hidden digits and whether Save is enabled. Save hands the keys to the
 * PasswordPage and closes the dialog only on Result::Ok. editUserPassword signals an edit only
 * when the dialog is accepted, and redraws in every case.
 */
#include "dialogs/user_password_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "editor/editor_model.h"
#include "editor/user_password_keys.h"
#include "editor_pages.h"

namespace kpps {
namespace {

constexpr char kKeyHint[] = "L=Left key,  R=Right key,  U=Up key,  D=Down key.";

// The four arrow buttons: object name, pager key, hint, icon and place in
// the cross they form.
struct ArrowButton {
  const char* name;
  PagerKey key;
  const char* hint;
  QStyle::StandardPixmap icon;
  // Grid positions: left and right sit on row 1, up on row 0 and down on row 2, which leaves the
  // centre cell empty.
  int row, column;
};
constexpr ArrowButton kArrows[] = {
    {"userPasswordBtn1", PagerKey::Left, "Pager left key.", QStyle::SP_ArrowLeft, 1, 0},
    {"userPasswordBtn2", PagerKey::Right, "Pager right key.", QStyle::SP_ArrowRight, 1, 2},
    {"userPasswordBtn3", PagerKey::Up, "Pager up key.", QStyle::SP_ArrowUp, 0, 1},
    {"userPasswordBtn4", PagerKey::Down, "Pager down key.", QStyle::SP_ArrowDown, 2, 1},
};

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

QLineEdit* readOnly(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  // NoFocus keeps Tab from stopping on the field; the field is shown only and never typed into.
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

}  // namespace

TFmKeyboard::TFmKeyboard(PasswordPage& page, QWidget* parent)
    : QDialog(parent), page_(page), keys_(std::make_unique<UserPasswordKeys>(page.currentUserPassword())) {
  setObjectName("TFmKeyboard");
  setWindowTitle("User Password");

  auto* arrows = new QGridLayout;
  arrows->setSpacing(4);
  for (const ArrowButton& a : kArrows) {
    auto* b = namedButton(this, a.name, {});
    b->setIcon(style()->standardIcon(a.icon));
    b->setToolTip(a.hint);
    b->setFixedSize(44, 36);
    // The key is captured as an int and converted back to PagerKey in pressed().
    connect(b, &QPushButton::clicked, this, [this, key = int(a.key)] { pressed(key); });
    arrows->addWidget(b, a.row, a.column);
  }

  display_ = readOnly(this, "ed_cpwFc_Password_LRUD");
  display_->setToolTip(kKeyHint);
  // Sized to show eight key names in the shown format, plus 16 px of margin.
  display_->setMinimumWidth(display_->fontMetrics().horizontalAdvance("D. D. D. D. D. D. D. D. ") + 16);
  digits_ = readOnly(this, "ed_cpwFc_Password_Value");
  // Hidden, but showKeys still keeps its text current.
  digits_->hide();

  auto* backspace = namedButton(this, "BitBtn1", "Backspace");
  connect(backspace, &QPushButton::clicked, this, [this] {
    keys_->backspace();
    showKeys();
  });
  save_ = namedButton(this, "submitBtn", "Save");
  connect(save_, &QPushButton::clicked, this, &TFmKeyboard::save);
  auto* clear = namedButton(this, "clearBtn", "Delete All");
  connect(clear, &QPushButton::clicked, this, [this] {
    keys_->deleteAll();
    showKeys();
  });
  auto* cancel = namedButton(this, "BitBtn2", "Cancle");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* commands = new QHBoxLayout;
  for (QPushButton* b : {backspace, save_, clear, cancel}) commands->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  auto* cross = new QHBoxLayout;
  cross->addStretch();
  cross->addLayout(arrows);
  cross->addStretch();
  layout->addLayout(cross);
  layout->addWidget(display_);
  layout->addWidget(digits_);
  layout->addLayout(commands);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border
  // Runs once before any key press, so the existing password appears and Save starts in the right
  // enabled state.
  showKeys();

  // adjustSize comes first so that rect() has the final fixed size when the dialog is centred on
  // the parent's screen, or on the primary screen when there is no parent.
  adjustSize();
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TFmKeyboard::~TFmKeyboard() = default;

void TFmKeyboard::pressed(int key) {
  keys_->press(PagerKey(key));
  showKeys();
}

void TFmKeyboard::showKeys() {
  digits_->setText(QString::fromStdString(keys_->digits()));
  display_->setText(QString::fromStdString(keys_->keyNames()));
  save_->setEnabled(keys_->canSave());
}

void TFmKeyboard::save() {
  // Any result other than Ok leaves the dialog open with the keys as they are.
  if (page_.saveUserPassword(*keys_) == Result::Ok) accept();
}

void editUserPassword(EditorPages& editor, QWidget* parent) {
  TFmKeyboard dialog(editor.model().passwordPage(), parent);
  // A cancelled dialog emits no edit, but the redraw below still runs.
  if (dialog.exec() == QDialog::Accepted) emit editor.binding().edited();
  editor.binding().redraw();
}

}  // namespace kpps
