/*
 * Carries out the main window's pager commands by running reads and programs of the codeplug
 * through a LinkWorker. runExchange wraps each job in the window's begin and end operation, so the
 * busy state lifts however the job ends. runOperation builds a serial line, a clock and a
 * PagerLink inside the job, and sets port_ only while the link runs, so the memory dialog opened
 * during an operation can reach the port. noteRead copies what a read found into the window's
 * AppState, and the program commands use that state to decide whether a fresh read is needed.
 * writePager commits the editor and passes a chain of checks before programming; in sequential
 * mode it also logs each write and advances the codes.
 */
#include "pager_commands.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>

#include "codeplug/codeplug.h"
#include "checks/frequency_range.h"
#include "convert/model_conversion.h"
#include "dialogs.h"
#include "dialogs/memory_sn_dialog.h"
#include "editor/editor_model.h"
#include "editor/program_series.h"
#include "editor_pages.h"
#include "link/clock.h"
#include "link/link_codes.h"
#include "link/link_settings.h"
#include "link/pager_link.h"
#include "link/posix_serial_line.h"
#include "link_worker.h"
#include "main_pages.h"
#include "main_status_bar.h"
#include "main_window.h"
#include "on_top.h"
#include "codec/decoder/decoder_params.h"
#include "sequential_log.h"
#include "codec/prompts/prompt_codec.h"
#include "service_mode/service_window.h"
#include "window_messages.h"

namespace kpps {
namespace {

const QString kReading = QStringLiteral("Reading - Please wait.");
// Ends in a space because writePager appends the configured rate's text to it.
const QString kProgramming = QStringLiteral("Programming - Please wait. ");
// Failures a read reports itself: the retry question, the port's own box.
bool readSpokeItself(int code) { return code == Result::NotResponding || code == Result::PortOpenFailed; }

}  // namespace

// The worker's parent is this object, and this object's parent is the window, so Qt's parent
// ownership deletes both. The operator's memory dialog hook lets openMemoryDialog run while a link
// operation is open.
PagerCommands::PagerCommands(MainWindow& window)
    : QObject(&window), window_(window), worker_(new LinkWorker(this)) {
  window_.op().setMemoryDialog([this] { return openMemoryDialog(); });
}

PagerCommands::~PagerCommands() = default;

bool PagerCommands::running() const { return worker_->running(); }

LinkSettings PagerCommands::linkSettings() const {
  return linkSettingsFor(window_.state().comm, backupFolders(), timings_);
}

int PagerCommands::runExchange(const QString& status, const std::function<int(Operator&)>& job, bool cancellable) {
  // Only a cancellable exchange gives the window a cancel callback that stops the worker;
  // otherwise the window receives null.
  window_.beginOperation(status, cancellable ? std::function<void()>([this] { worker_->cancel(); }) : nullptr);
  // The lock comes off however the operation ends, an exception included.
  struct EndOperation {
    MainWindow& window;
    ~EndOperation() { window.endOperation(); }
  } end{window_};
  // The local end is destroyed after run returns or throws, so endOperation always follows the
  // job.
  return worker_->run(window_.op(), job);
}

PagerCommands::Outcome PagerCommands::runOperation(Operation operation, const QString& status) {
  const LinkSettings settings = linkSettings();
  Codeplug& codeplug = window_.codeplug();
  Outcome outcome;
  // The job captures settings, codeplug and outcome by reference, so it depends on runExchange
  // returning only after the job has finished.
  outcome.result = runExchange(
      status,
      [&](Operator& op) {
        PosixSerialLine line;
        SteadyClock clock;
        PagerLink link(line, clock, op, codeplug, settings);
        // port_ points at the link's port only while read or program runs, because
        // openMemoryDialog passes it to the memory dialog and the link dies when the job returns.
        port_ = &link.port();
        const int r = operation == Operation::Read ? link.read() : link.program();
        port_ = nullptr;
        // The message arguments are copied out before the link is destroyed, so a failure can
        // still be shown with them.
        outcome.args = link.messageArgs();
        return r;
      },
      true);
  // The progress window had the focus; the editor takes it back.
  window_.activateWindow();
  return outcome;
}

void PagerCommands::noteRead(int result) {
  AppState& state = window_.state();
  const Codeplug& codeplug = window_.codeplug();
  // The unprogrammed flag is taken whatever the result. A failed read clears the pager type, which
  // makes the next program command read again.
  state.pagerUnprogrammed = codeplug.pager.unprogrammed;
  if (result != Result::Ok) {
    state.pagerType = kNoPagerType;
    return;
  }
  // Only a good read takes the type from the image and buffers the pager's serial number.
  state.pagerType = codeplug.image.pagerType();
  state.serialNumberBuffer = QString::fromStdString(codeplug.pager.serialNumber);
}

void PagerCommands::readPager() {
  // The read replaces the codeplug in the editor.
  if (!window_.settleUnsavedEdits()) return;
  AppState& state = window_.state();
  // The serial buffer is cleared first, so a failed read keeps no number from an earlier pager;
  // any read also ends sequential mode.
  state.serialNumberBuffer.clear();
  state.sequentialMode = false;
  const Outcome read = runOperation(Operation::Read, kReading);
  noteRead(read.result);
  if (read.result == Result::Ok) {
    window_.showEditor();
    window_.applyMenuState();
    // After a good read the converter is switched off in both the state and the codeplug, and the
    // Tools menu is shown only for a convertible type.
    state.converterMode = kConverterOff;
    state.converterSourceType = kNoPagerType;
    window_.codeplug().converterMode = false;
    window_.action("cprDisable")->setChecked(true);
    window_.menu("menuTools")->menuAction()->setVisible(isConvertibleType(state.pagerType));
  } else if (!readSpokeItself(read.result)) {
    window_.op().showMessage(read.result, read.args);
  }
}

void PagerCommands::service() {
  if (!window_.settleUnsavedEdits()) return;
  const Outcome read = runOperation(Operation::Read, kReading);
  noteRead(read.result);
  // Only the codeplug of the pager in the fixture may be programmed back
  // from the service window.
  if (read.result != Result::Ok) {
    if (!readSpokeItself(read.result)) window_.op().showMessage(read.result, read.args);
    return;
  }
  Codeplug& codeplug = window_.codeplug();
  // Decoder parameters are decoded only when the image layout has that field, before the service
  // window opens on the codeplug.
  if (codeplug.offsets.has(Field::decoderParameters)) decodeDecoderParameters(codeplug);
  TFmService dialog(window_);
  dialog.exec();
}

void PagerCommands::programSingle() {
  window_.state().sequentialMode = false;
  openEditorForProgramming();
}

void PagerCommands::programSequential() {
  window_.state().sequentialMode = true;
  openEditorForProgramming();
}

void PagerCommands::openEditorForProgramming() {
  if (!window_.settleUnsavedEdits()) return;
  AppState& state = window_.state();
  const Codeplug& codeplug = window_.codeplug();
  window_.action("cprDisable")->setChecked(true);
  // The last read can serve again unless the pager last identified is of
  // another type than the image.
  const int identified = codeplug.pager.identifiedType;
  // For example, after a failed read pagerType is kNoPagerType, so a read is needed. After a good
  // read, one is needed only when the identified type is known and differs from the image's type.
  const bool readNeeded = state.pagerType == kNoPagerType ||
                          (identified != kNoPagerType && identified != codeplug.image.pagerType());
  // Starts as Ok with no arguments, so a command that skips the read shows no message.
  Outcome read{Result::Ok, {}};
  bool readOk = false;
  if (readNeeded) {
    read = runOperation(Operation::Read, kReading);
    noteRead(read.result);
    readOk = read.result == Result::Ok;
  }
  // The editor opens after a good read, or without a read when the kept type is in kIdentify, but
  // never for a pager flagged unprogrammed.
  if ((readOk || inTypeSet(state.pagerType, kIdentify)) && !state.pagerUnprogrammed) {
    window_.showEditor();
    window_.applyMenuState();
  }
  // Only results from -1 to -130 and a cancel are shown here; other failed reads show nothing from
  // this command.
  if (readNeeded && ((read.result <= -1 && read.result >= -130) || read.result == Result::OperationCancelled))
    window_.op().showMessage(read.result, read.args);
}

void PagerCommands::writePager() {
  AppState& state = window_.state();
  EditorPages& editor = window_.editor();
  Dialogs& dialogs = window_.dialogs();
  // Each check below ends the write, silently or after its own message; the program runs only when
  // all of them pass.
  if (state.currentCodeplugName.isEmpty()) {
    dialogs.show(window_messages::kNothingLoaded);
    return;
  }
  // The page that refused has said why.
  const int committed = editor.commit();
  // Recorded even when commit failed, and tested again after the password reminder.
  state.lastFieldOk = editor.model().context().lastStoreResult == Result::Ok;
  if (committed != Result::Ok) return;
  // The Korean start-up texts are only warned about; the write goes on.
  if (const int shown = window_.pages()->currentIndex(); shown == kFirstPromptPage || shown == kFirstPromptPage + 1)
    editor.model().promptPages().checkKoreanPrompts();
  // Code pages of the newest model are verified on every write.
  if (inTypeSet(state.pagerType, kNewestModel) && editor.model().codePages().verifyCodePages() != Result::Ok) return;

  const int page = window_.pages()->currentIndex();
  Codeplug& codeplug = window_.codeplug();
  editor.model().remindToRecordPassword(page);
  if (!state.lastFieldOk) return;

  const PromptMemoryCheck prompts = checkPromptMemory(codeplug, &window_.op());
  // The status bar gauge takes the prompt usage whether or not the prompts fit.
  window_.mainStatusBar()->gauge()->setValue(prompts.gauge);
  if (!prompts.fits) return;
  if (editor.model().codePages().countFramesAndWarn() != kAnswerYes) return;
  // Programming starts only from pages 0 to 12 or from the encryption page.
  if (!((page >= 0 && page <= 12) || page == kEncryptionPage)) return;

  const bool sequential = state.sequentialMode;
  // Codes advance only after a pager took them; check them first.
  if (sequential && editor.model().codePages().hasAdvancingCodes() &&
      editor.model().codePages().verifyCodePages() != Result::Ok)
    return;

  // The status shows kProgramming followed by the text of the configured rate command.
  const QString status = kProgramming + QString::fromStdString(rateText(state.comm.configuredRateCommand));
  SeriesLogEntry entry;
  // Port, codes and inventory number are captured before programming, because a good sequential
  // write advances the codes afterwards.
  if (sequential) {
    entry.port = state.comm.portName;
    entry.codes = advancingCodes(codeplug);
    entry.inventoryNumber = codeplug.store.text(Setting::ICN);
  }
  const auto started = std::chrono::steady_clock::now();
  // A copy of the store before programming is passed to takeOperationChanges once the program
  // returns.
  const SettingsStore beforeProgram = codeplug.store;
  const int programmed = runOperation(Operation::Program, status).result;
  window_.takeOperationChanges(beforeProgram);
  if (sequential) logSequentialWrite(entry, programmed, started);
  // The program operation has shown its own failures.
  const bool success = programmed == Result::Ok;

  if (!sequential) {
    // A cancelled program keeps the editor, so that the pager can be
    // programmed again at once.
    if (programmed != Result::PortOpenFailed && programmed != Result::FrequencyRange &&
        programmed != Result::OperationCancelled)
      window_.resetEditor();
    if (success) dialogs.show(window_messages::kSuccess);
    window_.applyMenuState();
    return;
  }
  // A good sequential write advances the codes and redraws them. A version mismatch resets the
  // editor and clears the type, so the next program command reads again.
  if (success) {
    editor.model().advanceAfterSequentialWrite();
    editor.binding().redraw();
    // The pager holds the edits; the advanced codes are the series' own.
    window_.markSaved();
  } else if (programmed == Result::VersionMismatch) {
    window_.resetEditor();
    window_.applyMenuState();
    state.pagerType = kNoPagerType;
  }
}

void PagerCommands::logSequentialWrite(SeriesLogEntry& entry, int result,
                                       std::chrono::steady_clock::time_point started) {
  // The result, the duration in seconds, the local time and the pager's serial number complete the
  // entry. The log is created on first use with the window as its parent.
  entry.result = result;
  entry.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  entry.time = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString();
  entry.serialNumber = window_.codeplug().pager.serialNumber;
  if (!log_) log_ = new SequentialLog(&window_);
  log_->add(entry);
}

int PagerCommands::openMemoryDialog() {
  Codeplug& codeplug = window_.codeplug();
  const AppState& state = window_.state();
  // The port is the running link's, or null when no link is running.
  TFmMemorySn dialog(codeplug.store, codeplug.pager.pagerType, state.converterMode != kConverterOff, port_, &window_);
  execOnTop(dialog);
  // The memory strings are shown only for result 0; the same result is returned to the operator's
  // hook.
  if (dialog.memoryResult() == 0) showMemoryStrings();
  return dialog.memoryResult();
}

// Copies the memory size and maildrop strings from the store into their edits, then redraws the
// binding so the page shows them.
void PagerCommands::showMemoryStrings() {
  EditorModel& model = window_.editor().model();
  const SettingsStore& store = model.store();
  model.view().setText("ed_persMemSizeString", store.text(Setting::persMemSizeString));
  model.view().setText("ed_persMaildropString", store.text(Setting::persMaildropString));
  window_.editor().binding().redraw();
}

}  // namespace kpps
