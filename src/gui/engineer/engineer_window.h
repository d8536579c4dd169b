#pragma once
// The "Engineer Tools" window: the two POCSAG software decoder pages, which
// edit the decoder parameters of the codeplug the editor holds, and the 2K
// codeplug converter, which converts codeplug files in a batch. It opens
// from the main window's Tools menu once the engineer tools are unlocked.
#include <QDialog>

#ifndef Q_MOC_RUN  // the settings lists are no C++ for moc
#include "editor/decoder_pages.h"
#endif

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class QComboBox;
class QFileSystemModel;

namespace kpps {

struct Codeplug;
class Dialogs;

class EngineerWindow : public QDialog {
  Q_OBJECT
 public:
  // `editorHoldsCodeplug`: the editor shows `codeplug`, so its decoder pages
  // may be edited (for the layouts that carry them).
  // The converter's file lists start in `startFolder`.
  EngineerWindow(Codeplug& codeplug, bool editorHoldsCodeplug, Dialogs& dialogs, const QString& startFolder,
                 QWidget* parent = nullptr);

  // The page indexes of the page control `engTlsPgc`.
  static constexpr int kDecoderPage1 = 0;
  static constexpr int kDecoderPage2 = 1;
  static constexpr int kConverterPage = 2;

  QTabWidget* pages() const { return pages_; }
  // Whether OK stored the decoder pages.
  bool decoderStored() const { return stored_; }

  // The decoder pages' controls as they stand, by control name.
  DecoderPageValues shownValues() const;

  // The converter page: the folder whose files the file list shows.
  void setSourceFolder(const QString& folder);
  QString sourceFolder() const;
  // The selection list's entries, as full paths.
  QStringList selectedFiles() const;

 public slots:
  void ok();
  void restoreDefaults();
  void addChosenFiles();
  void addAllFiles();
  void removeAllFiles();
  void removeChosenFiles();
  void convert();

 private:
  QWidget* buildDecoderPage(int page);
  QWidget* buildConverterPage();
  void showValues(const DecoderPageValues& values);
  void listFiles();
  void addFiles(const QStringList& paths);
  void browseOutputFolder();

  Codeplug& codeplug_;
  Dialogs& dialogs_;
  QTabWidget* pages_ = nullptr;
  bool stored_ = false;

  QFileSystemModel* folders_ = nullptr;
  QComboBox* drives_ = nullptr;
  QTreeView* folderList_ = nullptr;
  QComboBox* filter_ = nullptr;
  QListWidget* fileList_ = nullptr;
  QLineEdit* chosenPath_ = nullptr;
  QTreeWidget* selection_ = nullptr;
  QLineEdit* outputFolder_ = nullptr;
  QString sourceFolder_;
};

}  // namespace kpps
