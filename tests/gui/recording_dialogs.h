#pragma once
// Dialogs for widget tests: records every box and question instead of
// showing it, and answers from a script.
#include <deque>
#include <vector>

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include "dialogs.h"
#include "report/page_report.h"

namespace kpps::test {

class RecordingDialogs : public Dialogs {
 public:
  struct Question {
    MessageText text;
    bool noIsDefault;
  };

  std::vector<MessageText> shown;
  std::vector<Question> asked;
  std::deque<int> answers;  // answers to the next questions; No when empty
  std::vector<MessageText> unsavedQuestions;  // the Save / Discard / Cancel questions asked
  std::deque<UnsavedAnswer> unsavedAnswers;   // their answers; Cancel when empty
  QString pathToOpen;       // what the open dialog returns (empty: cancel)
  QString pathToSave;       // what the save dialog returns (empty: cancel)
  int openDialogs = 0;
  int saveDialogs = 0;
  QString lastFolder;  // where the last open or save dialog started
  QStringList documents;
  QStringList sections;  // the manual section of each document opened
  std::optional<QString> pagerPassword;  // the answer to the pager password prompt (nullopt: closed)
  QStringList passwordPrompts;
  bool passwordAskedOffTheUiThread = false;
  std::vector<PageReport> previews;  // every report shown in the print preview
  QString pdfPath;                   // what the PDF export dialog returns (empty: cancel)
  QString suggestedPdfPath;          // what it proposed

  void show(const MessageText& message) override { shown.push_back(message); }
  int ask(const MessageText& question, bool noIsDefault) override {
    asked.push_back({question, noIsDefault});
    if (answers.empty()) return kAnswerNo;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  UnsavedAnswer askSaveChanges(const MessageText& question) override {
    unsavedQuestions.push_back(question);
    if (unsavedAnswers.empty()) return UnsavedAnswer::Cancel;
    const UnsavedAnswer answer = unsavedAnswers.front();
    unsavedAnswers.pop_front();
    return answer;
  }
  QString openCodeplugPath(const QString& folder) override {
    ++openDialogs;
    lastFolder = folder;
    return pathToOpen;
  }
  QString saveCodeplugPath(const QString& folder) override {
    ++saveDialogs;
    lastFolder = folder;
    return pathToSave;
  }
  std::optional<QString> askPassword(const QString& prompt) override {
    passwordPrompts << prompt;
    passwordAskedOffTheUiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    return pagerPassword;
  }
  void openDocument(const QUrl& address) override {
    documents << address.toLocalFile();
    sections << address.fragment();
  }

  void previewReport(const PageReport& report) override { previews.push_back(report); }
  QString savePdfPath(const QString& suggested) override {
    suggestedPdfPath = suggested;
    return pdfPath;
  }

  QString lastText() const { return shown.empty() ? QString() : QString::fromStdString(shown.back().text); }
  QString lastCaption() const { return shown.empty() ? QString() : QString::fromStdString(shown.back().caption); }
};

}  // namespace kpps::test
