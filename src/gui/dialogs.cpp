#include "dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>

#include "dialogs/security_dialog.h"
#include "gui_operator.h"
#include "on_top.h"
#include "report/page_report.h"

namespace kpps {
namespace {

// The codeplug file filters of the open and save dialogs, shown by their
// names; the patterns in the last brackets do the matching. The open dialog
// also lists names that carry more after ".cp"; "All" means every file.
const QStringList kSaveFilters = {QStringLiteral("Programming Software Files ( *.cp ) (*.cp)"),
                                  QStringLiteral("All  ( *.* ) (*)")};
const QStringList kOpenFilters = {QStringLiteral("Programming Software Files ( *.cp ) (*.cp*)"),
                                  QStringLiteral("All  ( *.* ) (*)")};
const QString kDefaultSuffix = QStringLiteral("cp");

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QString codeplugPath(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder) {
  const bool saving = mode == QFileDialog::AcceptSave;
  QFileDialog dialog(parent, QString(), folder);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(saving ? kSaveFilters : kOpenFilters);
  dialog.setAcceptMode(mode);
  dialog.setDefaultSuffix(kDefaultSuffix);
  // Any name goes through: the load flow has its own message for a missing
  // file and the save flow its own question about replacing one.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void QtDialogs::show(const MessageText& message) {
  QMessageBox box(boxIcon(message.icon), QString::fromStdString(message.caption),
                  QString::fromStdString(message.text), QMessageBox::Ok, parent_);
  execOnTop(box);
}

int QtDialogs::ask(const MessageText& question, bool noIsDefault) {
  QMessageBox box(boxIcon(question.icon), QString::fromStdString(question.caption),
                  QString::fromStdString(question.text), QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(noIsDefault ? QMessageBox::No : QMessageBox::Yes);
  return execOnTop(box) == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

UnsavedAnswer QtDialogs::askSaveChanges(const MessageText& question) {
  QMessageBox box(boxIcon(question.icon), QString::fromStdString(question.caption),
                  QString::fromStdString(question.text), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  parent_);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (execOnTop(box)) {
    case QMessageBox::Save: return UnsavedAnswer::Save;
    case QMessageBox::Discard: return UnsavedAnswer::Discard;
    default: return UnsavedAnswer::Cancel;
  }
}

QString QtDialogs::openCodeplugPath(const QString& folder) {
  return codeplugPath(parent_, QFileDialog::AcceptOpen, folder);
}

QString QtDialogs::saveCodeplugPath(const QString& folder) {
  return codeplugPath(parent_, QFileDialog::AcceptSave, folder);
}

std::optional<QString> QtDialogs::askPassword(const QString& prompt) {
  // The prompt in pager-password mode shows no messages of its own; its
  // operator is there for the software-password mode.
  GuiOperator op(*this, {});
  TFmSecurity dialog(PasswordPromptMode::PagerPassword, op, parent_);
  const auto newPassword = passwordPromptTexts(PasswordPromptMode::PagerPassword, true).label;
  dialog.setNewPagerPassword(prompt.toStdString() == newPassword);
  // The link waits for the pager to settle after the answer itself.
  dialog.setBusyWait([](int) {});
  execOnTop(dialog);
  if (dialog.passwordResult() != 0) return std::nullopt;
  return QString::fromStdString(dialog.typedPassword());
}

void QtDialogs::openDocument(const QUrl& address) { QDesktopServices::openUrl(address); }

void QtDialogs::previewReport(const PageReport& report) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(reportPageLayout());
  printer.setDocName(report.title);
  QPrintPreviewDialog preview(&printer, parent_);
  preview.setWindowTitle(QStringLiteral("Report"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&report](QPrinter* target) { paintReport(*target, report); });
  execOnTop(preview);
}

QString QtDialogs::savePdfPath(const QString& suggested) {
  QFileDialog dialog(parent_, QStringLiteral("Export PDF"), suggested);
  dialog.setNameFilters({QStringLiteral("PDF Files ( *.pdf ) (*.pdf)"), QStringLiteral("All  ( *.* ) (*)")});
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace kpps
