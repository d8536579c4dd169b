#pragma once
// The dialogs of a run without a window: every message goes to standard
// error as one line, every question is answered No and every file dialog is
// cancelled.
#include "dialogs.h"

namespace kpps {

class ConsoleDialogs : public Dialogs {
 public:
  void show(const MessageText& message) override;
  int ask(const MessageText& question, bool noIsDefault) override;
  // Nothing is saved or given up without a person to say so.
  UnsavedAnswer askSaveChanges(const MessageText&) override { return UnsavedAnswer::Cancel; }
  QString openCodeplugPath(const QString&) override { return {}; }
  QString saveCodeplugPath(const QString&) override { return {}; }
  std::optional<QString> askPassword(const QString&) override { return std::nullopt; }
  void openDocument(const QUrl&) override {}
  void previewReport(const PageReport&) override {}
  QString savePdfPath(const QString&) override { return {}; }

  // Whether a message with the error icon has been shown.
  bool errorShown() const { return errorShown_; }

 private:
  bool errorShown_ = false;
};

}  // namespace kpps
