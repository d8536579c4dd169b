/*
 * Builds a dialog with two decoder tabs laid out from the shared decoderControls table and a
 * converter tab. The decoder controls are found by object name: showValues fills them from a
 * name-to-text map, shownValues reads them back, and ok hands that map to storeDecoderPages,
 * keeping the window open on a refusal. On the converter tab a folder tree and filter feed a file
 * list, whose chosen files move into a selection list keyed by full path; convert passes those
 * paths and the output folder to convertFiles and shows a summary.
 */
#include "engineer_window.h"

#include <filesystem>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "codeplug/codeplug.h"
#include "convert/batch_conversion.h"
#include "dialogs.h"

namespace kpps {
namespace {

// The groups that start a new column of their page.
const char* const kColumnStarts[] = {"Getting 32-bit Preamble ", "Bit Periods", "RAM Addr. 0BC6"};

// Exact, case-sensitive match with the listed titles, trailing space included.
bool startsColumn(const char* group) {
  for (const char* start : kColumnStarts)
    if (QString::fromUtf8(start) == QString::fromUtf8(group)) return true;
  return false;
}

struct ButtonNames {
  const char* ok;
  const char* cancel;
  const char* restore;
};
// Object names of each decoder page's OK, Cancel and Restore buttons, indexed by page number.
const ButtonNames kButtons[kDecoderPageCount] = {{"psdOKBtn", "psdCancleBtn", "restoreBtn"},
                                                 {"psdOKBtn2", "psdCancleBtn2", "restoreBtn2"}};

// Parallel lists: filter index 0 lists *.cp files, index 1 lists all files.
const QStringList kFilterCaptions = {"Pager Programming Software Files ( *.cp )", "All files (*.*)"};
const QStringList kFilterPatterns = {"*.cp", "*"};

// autoDefault is off so that pressing Enter in a field does not click one of these buttons.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

QWidget* decoderControl(const DecoderControl& c, QWidget* parent) {
  if (c.kind == DecoderControlKind::List) {
    auto* list = new QComboBox(parent);
    for (const char* item : c.items) list->addItem(QString::fromUtf8(item));
    list->setToolTip(kDecoderListHint);
    list->setObjectName(c.name);
    return list;
  }
  auto* field = new QLineEdit(parent);
  field->setObjectName(c.name);
  field->setMaxLength(c.width);
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(c.width + 2, QChar('0'))) + 12);
  if (c.kind == DecoderControlKind::ReadBack) {
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
  } else {
    field->setToolTip(kDecoderNumberHint);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  }
  return field;
}

}  // namespace

EngineerWindow::EngineerWindow(Codeplug& codeplug, bool editorHoldsCodeplug, Dialogs& dialogs,
                               const QString& startFolder, QWidget* parent)
    : QDialog(parent), codeplug_(codeplug), dialogs_(dialogs) {
  setObjectName("FmEngineer");
  setWindowTitle("Engineer Tools");
  pages_ = new QTabWidget(this);
  pages_->setObjectName("engTlsPgc");
  pages_->setDocumentMode(true);
  for (int page = 0; page < kDecoderPageCount; ++page)
    pages_->addTab(buildDecoderPage(page), QString::fromUtf8(kDecoderPageCaptions[page]));
  pages_->addTab(buildConverterPage(), "2K Codeplug Converter (Only 8.064M)");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);

  // The decoder tabs show only when the editor holds this codeplug and its pager type carries
  // them; otherwise they are hidden and the converter tab opens.
  const bool decoderPages = editorHoldsCodeplug && showsDecoderPages(codeplug.image.pagerType());
  pages_->setTabVisible(kDecoderPage1, decoderPages);
  pages_->setTabVisible(kDecoderPage2, decoderPages);
  pages_->setCurrentIndex(decoderPages ? kDecoderPage1 : kConverterPage);
  // The pages show the codeplug as the window opens; what the operator then
  // types stays until OK, Cancel or Restore Defaults.
  if (decoderPages) showValues(decoderPagesOnActivation(codeplug));
  setSourceFolder(startFolder.isEmpty() ? QDir::homePath() : startFolder);
}

// Walks the table in order, keeping this page's controls. A control whose group differs from the
// current box starts a new group box, and a new column as well when it is the page's first group
// or a listed column start.
QWidget* EngineerWindow::buildDecoderPage(int page) {
  auto* widget = new QWidget;
  widget->setObjectName(page == 0 ? "engFormPage0" : "engFormPage1");
  auto* columns = new QHBoxLayout;
  QVBoxLayout* column = nullptr;
  QGroupBox* group = nullptr;
  QGridLayout* grid = nullptr;
  for (const DecoderControl& c : decoderControls()) {
    if (c.page != page) continue;
    // The title is compared with the same & doubling used when it was set, since QGroupBox shows a
    // single & as a mnemonic; otherwise a group with & would start a new box for each control.
    if (!group || group->title() != QString::fromUtf8(c.group).replace("&", "&&")) {
      if (!column || startsColumn(c.group)) {
        // A stretch under the finished column keeps its groups at the top.
        if (column) column->addStretch();
        column = new QVBoxLayout;
        columns->addLayout(column);
      }
      group = new QGroupBox(QString::fromUtf8(c.group).replace("&", "&&"), widget);
      grid = new QGridLayout(group);
      column->addWidget(group);
    }
    QWidget* control = decoderControl(c, group);
    if (c.kind == DecoderControlKind::ReadBack) {
      // Beside the field whose value the image last held.
      grid->addWidget(control, grid->rowCount() - 1, 2);
      continue;
    }
    // rowCount gives the next free row, so after rows 0 and 1 the control goes to row 2; a label
    // goes in column 0 only when it is not empty.
    const int row = grid->rowCount();
    if (*c.label) grid->addWidget(new QLabel(QString::fromUtf8(c.label), group), row, 0);
    grid->addWidget(control, row, 1);
  }
  if (column) column->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = button("OK", kButtons[page].ok, widget);
  auto* cancel = button("Cancle", kButtons[page].cancel, widget);
  auto* restore = button("Restore Defaults", kButtons[page].restore, widget);
  // Both decoder pages share these three slots; Cancel only rejects and stores nothing.
  connect(ok, &QPushButton::clicked, this, &EngineerWindow::ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(restore, &QPushButton::clicked, this, &EngineerWindow::restoreDefaults);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(restore);

  auto* layout = new QVBoxLayout(widget);
  layout->addLayout(columns);
  layout->addStretch();
  layout->addLayout(buttons);
  return widget;
}

QWidget* EngineerWindow::buildConverterPage() {
  auto* widget = new QWidget;
  widget->setObjectName("engFormPage2");

  auto* sources = new QGroupBox(QString::fromUtf8("選取欲轉換的檔案"), widget);
  folders_ = new QFileSystemModel(this);
  // The model lists only folders and drives, the empty root path covers all drives, and the tree
  // hides each column but the name.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QString());
  folderList_ = new QTreeView(sources);
  folderList_->setObjectName("engP1DirectoryListBox");
  folderList_->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) folderList_->hideColumn(column);
  folderList_->setHeaderHidden(true);
  folderList_->setIndentation(12);
  folderList_->setMinimumWidth(200);
  // The mounted volumes, as drives: choosing one shows its top folder.
  drives_ = new QComboBox(sources);
  drives_->setObjectName("engP1DriveComboBox");
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) drives_->addItem(volume.rootPath());
  connect(drives_, &QComboBox::activated, this, [this](int index) { setSourceFolder(drives_->itemText(index)); });
  // Choosing a folder in the tree makes it the source folder and lists its files; setSourceFolder
  // blocks this signal and lists them itself.
  connect(folderList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            if (index.isValid()) {
              sourceFolder_ = folders_->filePath(index);
              listFiles();
            }
          });
  fileList_ = new QListWidget(sources);
  fileList_->setObjectName("engP1FileListBox");
  fileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(fileList_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) chosenPath_->setText(QDir(sourceFolder_).filePath(item->text()));
  });
  filter_ = new QComboBox(sources);
  filter_->setObjectName("engP1FilterComboBox");
  filter_->addItems(kFilterCaptions);
  connect(filter_, &QComboBox::currentIndexChanged, this, &EngineerWindow::listFiles);
  chosenPath_ = new QLineEdit(sources);
  chosenPath_->setObjectName("ed_engP1SelPath");
  chosenPath_->setReadOnly(true);
  auto* sourceLayout = new QGridLayout(sources);
  sourceLayout->addWidget(folderList_, 0, 0);
  sourceLayout->addWidget(fileList_, 0, 1);
  sourceLayout->addWidget(drives_, 1, 0);
  sourceLayout->addWidget(filter_, 1, 1);
  sourceLayout->addWidget(chosenPath_, 2, 0, 1, 2);
  sourceLayout->setColumnStretch(0, 1);
  sourceLayout->setColumnStretch(1, 1);

  auto* moves = new QVBoxLayout;
  moves->addStretch();
  const std::pair<const char*, const char*> moveButtons[] = {
      {">", "engP1Sel"}, {">>", "engP1SelAll"}, {"<<", "engP1DelAll"}, {"<", "engP1Del"}};
  // Paired with moveButtons by index: >, >>, << and < call these four slots in that order.
  void (EngineerWindow::*const actions[])() = {&EngineerWindow::addChosenFiles, &EngineerWindow::addAllFiles,
                                               &EngineerWindow::removeAllFiles, &EngineerWindow::removeChosenFiles};
  for (int i = 0; i < 4; ++i) {
    auto* b = button(moveButtons[i].first, moveButtons[i].second, widget);
    connect(b, &QPushButton::clicked, this, actions[i]);
    moves->addWidget(b);
  }
  moves->addStretch();

  auto* chosen = new QGroupBox(QString::fromUtf8("已選取的檔案"), widget);
  // Column 0 keeps each entry's full path under Qt::UserRole; addFiles and selectedFiles compare
  // and return that, not the shown text.
  selection_ = new QTreeWidget(chosen);
  selection_->setObjectName("engP1ListView");
  selection_->setRootIsDecorated(false);
  selection_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  selection_->setHeaderLabels({"Name", "Path"});
  selection_->header()->resizeSection(0, 100);
  selection_->header()->resizeSection(1, 200);
  selection_->setMinimumWidth(320);
  (new QVBoxLayout(chosen))->addWidget(selection_);

  outputFolder_ = new QLineEdit(widget);
  outputFolder_->setObjectName("ed_engP1OutPath");
  auto* browse = button("..", "engP1BrowseBtn", widget);
  connect(browse, &QPushButton::clicked, this, &EngineerWindow::browseOutputFolder);
  auto* convertButton = button("Convert", "engP1ConvertBtn", widget);
  connect(convertButton, &QPushButton::clicked, this, &EngineerWindow::convert);
  auto* output = new QHBoxLayout;
  output->addWidget(new QLabel("Out Directory", widget));
  output->addWidget(outputFolder_, 1);
  output->addWidget(browse);
  output->addSpacing(12);
  output->addWidget(convertButton);

  auto* lists = new QHBoxLayout;
  lists->addWidget(sources, 3);
  lists->addLayout(moves);
  lists->addWidget(chosen, 2);
  auto* layout = new QVBoxLayout(widget);
  layout->addLayout(lists, 1);
  layout->addLayout(output);
  return widget;
}

// Sets each table control on both pages by object name. A name missing from values gives empty
// text; a combo box reads the text as its item index, so empty or non-numeric text selects index
// 0, the first item.
void EngineerWindow::showValues(const DecoderPageValues& values) {
  for (const DecoderControl& c : decoderControls()) {
    const auto it = values.find(c.name);
    const QString text = it == values.end() ? QString() : QString::fromStdString(it->second);
    if (auto* list = findChild<QComboBox*>(c.name))
      list->setCurrentIndex(text.toInt());  // a value beyond the items shows no item
    else if (auto* field = findChild<QLineEdit*>(c.name))
      field->setText(text);
  }
}

// The inverse of showValues: a combo box gives its index as decimal text, e.g. 2 as "2", or empty
// text when no item is current; a line edit gives its text.
DecoderPageValues EngineerWindow::shownValues() const {
  DecoderPageValues values;
  for (const DecoderControl& c : decoderControls()) {
    if (auto* list = findChild<QComboBox*>(c.name))
      values[c.name] = list->currentIndex() < 0 ? std::string() : std::to_string(list->currentIndex());
    else if (auto* field = findChild<QLineEdit*>(c.name))
      values[c.name] = field->text().toStdString();
  }
  return values;
}

// On a refusal from storeDecoderPages the window stays open with decoderStored() false, shows the
// message, switches to the tab holding the named control and focuses it; a name that matches no
// control leaves only the message.
void EngineerWindow::ok() {
  if (const auto refusal = storeDecoderPages(codeplug_.store, shownValues())) {
    dialogs_.show({"ERROR", refusal->message, MessageIcon::Error});
    if (auto* control = findChild<QWidget*>(QString::fromStdString(refusal->control))) {
      for (int page = 0; page < kDecoderPageCount; ++page)
        if (pages_->widget(page)->isAncestorOf(control)) pages_->setCurrentIndex(page);
      control->setFocus();
    }
    return;
  }
  stored_ = true;
  accept();
}

// The values decoderPagesRestored builds from the store and the shown values are put back into the
// controls through showValues.
void EngineerWindow::restoreDefaults() { showValues(decoderPagesRestored(codeplug_.store, shownValues())); }

// A relative folder becomes absolute first. The tree selection moves with its signals blocked, so
// its handler does not relist; a folder the model does not know leaves the tree unchanged, but the
// file list is still rebuilt.
void EngineerWindow::setSourceFolder(const QString& folder) {
  sourceFolder_ = QDir(folder).absolutePath();
  const QModelIndex index = folders_->index(sourceFolder_);
  if (index.isValid()) {
    QSignalBlocker quiet(folderList_->selectionModel());
    folderList_->setCurrentIndex(index);
    folderList_->scrollTo(index);
  }
  listFiles();
}

QString EngineerWindow::sourceFolder() const { return sourceFolder_; }

void EngineerWindow::listFiles() {
  fileList_->clear();
  // A filter index outside the two patterns, such as -1, falls back to all files; only files are
  // listed, sorted by name.
  const QString pattern = kFilterPatterns.value(filter_->currentIndex(), "*");
  const QStringList names = QDir(sourceFolder_).entryList({pattern}, QDir::Files, QDir::Name);
  fileList_->addItems(names);
}

// A path already listed is skipped by an exact string match on the stored full path; this also
// drops a path given twice in one call, since each entry is added before the next is checked.
void EngineerWindow::addFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    // A file is in the list once.
    bool present = false;
    for (int i = 0; i < selection_->topLevelItemCount() && !present; ++i)
      present = selection_->topLevelItem(i)->data(0, Qt::UserRole).toString() == path;
    if (present) continue;
    auto* entry = new QTreeWidgetItem(selection_, {QFileInfo(path).fileName(), path});
    entry->setData(0, Qt::UserRole, path);
  }
}

void EngineerWindow::addChosenFiles() {
  QStringList paths;
  for (int i = 0; i < fileList_->count(); ++i)
    if (fileList_->item(i)->isSelected()) paths << QDir(sourceFolder_).filePath(fileList_->item(i)->text());
  addFiles(paths);
}

// Replaces the list with the shown folder's files: the list is cleared, the whole file list
// selected, and addChosenFiles adds them.
void EngineerWindow::addAllFiles() {
  selection_->clear();
  fileList_->selectAll();
  addChosenFiles();
}

void EngineerWindow::removeAllFiles() { selection_->clear(); }

void EngineerWindow::removeChosenFiles() { qDeleteAll(selection_->selectedItems()); }

QStringList EngineerWindow::selectedFiles() const {
  QStringList paths;
  for (int i = 0; i < selection_->topLevelItemCount(); ++i)
    paths << selection_->topLevelItem(i)->data(0, Qt::UserRole).toString();
  return paths;
}

void EngineerWindow::browseOutputFolder() {
  // The dialog starts at the field's folder; a cancelled dialog returns empty text and leaves the
  // field as it was.
  const QString folder = QFileDialog::getExistingDirectory(this, "Select Archive Directory", outputFolder_->text());
  if (!folder.isEmpty()) outputFolder_->setText(QDir::toNativeSeparators(folder));
}

// Stops before converting when outputFolderProblem has a message for the trimmed folder. The files
// are converted in list order under a wait cursor, and their outcomes are summed up in one
// message.
void EngineerWindow::convert() {
  const std::filesystem::path output = outputFolder_->text().trimmed().toStdString();
  if (const auto problem = outputFolderProblem(output)) {
    dialogs_.show({"ERROR", *problem, MessageIcon::Error});
    return;
  }
  std::vector<std::filesystem::path> sources;
  for (const QString& path : selectedFiles()) sources.emplace_back(path.toStdString());
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const auto outcomes = convertFiles(sources, output);
  QGuiApplication::restoreOverrideCursor();
  dialogs_.show(batchSummary(outcomes));
}

}  // namespace kpps
