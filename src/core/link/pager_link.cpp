#include "link/pager_link.h"

#include "codec/codec.h"
#include "files/codeplug_file.h"
#include "codeplug/version_checks.h"
#include "link/cancelled_state.h"
#include "link/link_codes.h"
#include "link/pager_backup.h"
#include "link/program_checks.h"
#include "link/test_command.h"
#include "settings/value_check.h"
#include "defaults/defaults.h"

namespace kpps {
namespace {

bool isProgrammable(int type) { return inTypeSet(type, kProgrammable); }

// Codes whose message the program operation shows itself.
bool programShowsItself(int code) {
  return code == Result::UnknownPagerType || code == Result::NotSynthesisable || code == Result::FrequencyRange;
}

// Passes everything on to the operator and notes what the programming
// checks did, so that a stop can be told from a go-ahead.
class NotingOperator : public Operator {
 public:
  explicit NotingOperator(Operator& op) : op_(op) {}
  void showMessage(int code, const MessageArgs& args) override {
    shown = code;
    op_.showMessage(code, args);
  }
  int confirm(int code) override {
    const int answer = op_.confirm(code);
    if (answer != kAnswerYes) declined = true;
    return answer;
  }
  std::optional<std::string> askPassword(const std::string& prompt) override { return op_.askPassword(prompt); }
  bool cancelRequested() override { return op_.cancelRequested(); }
  void progress(int percent, const std::string& status) override { op_.progress(percent, status); }
  void showText(const std::string& caption, const std::string& text) override { op_.showText(caption, text); }
  void showBox(const MessageText& box) override { op_.showBox(box); }
  int askMemorySizeAndSerial() override { return op_.askMemorySizeAndSerial(); }

  std::optional<int> shown;  // the last message shown
  bool declined = false;     // a confirmation was answered No

 private:
  Operator& op_;
};

}  // namespace

PagerLink::PagerLink(SerialLine& line, Clock& clock, Operator& op, Codeplug& codeplug, LinkSettings settings)
    : codeplug_(codeplug),
      op_(op),
      gauge_(op),
      settings_(std::move(settings)),
      port_(line),
      link_{port_, clock, op, settings_.timings, &gauge_, false} {
  port_.setPortName(settings_.portName);
  port_.setBitRate(settings_.bitRate);
  port_.setParity(settings_.parityCode);
  port_.setDataSize(settings_.dataSizeCode);
  port_.setStopBits(settings_.stopBitsCode);
  port_.onOpenFailure = [this](const std::string& caption, const std::string& text) { op_.showText(caption, text); };
}

Conversation PagerLink::conversation() {
  return Conversation(link_, codeplug_, state_, rateCommandFor(settings_.bitRate));
}

MessageArgs PagerLink::messageArgs() const {
  MessageArgs args;
  args.attemptsLeft = state_.attemptsLeft;
  args.versionText = versionText_;
  args.reason = cancelledState_;
  return args;
}

void PagerLink::noteCancel(int result) {
  cancelledState_ = result == Result::OperationCancelled ? cancelledStateText(gauge_.kind(), gauge_.phase()) : "";
}

void PagerLink::startOperation() {
  port_.rateCommand = rate_command::k4800;
  state_.startOperation();
}

int PagerLink::identify(bool forProgram) { return conversation().identify(forProgram); }

int PagerLink::readConversation(bool verify) {
  state_.verifyRead = verify;
  const ConversationFamily family =
      isProgrammable(codeplug_.pager.pagerType) ? ConversationFamily::Newer : ConversationFamily::Older;
  const int r = conversation().run(kOpReadCodeplug, family);
  state_.verifyRead = false;
  if (r != Result::Ok) return r;
  // A block of a newer layout than this program writes is neither decoded
  // nor programmed over. The check also notes the version-9 options of the
  // pager's layout.
  MessageArgs args;
  if (checkPagerVersion(verify ? codeplug_.pagerReadImage : codeplug_.image, codeplug_.store, args) == 1) {
    versionText_ = args.versionText;
    codeplug_.pager.pagerType = kNoPagerType;
    return Result::NewerPagerLayout;
  }
  return Result::Ok;
}

int PagerLink::readOperation() {
  versionText_.clear();
  gauge_.startIfIdle(OperationKind::Read);
  int r = identify(false);
  if (r != Result::Ok) return r;
  r = readConversation(false);
  PagerInfo& pager = codeplug_.pager;
  if (r != Result::Ok) {
    pager.pagerType = kNoPagerType;
    return r;
  }
  pager.readHappened = true;
  loadDefaultSettings(codeplug_, pager.pagerType);
  if (pager.memorySizeKB != 0) {
    codeplug_.store.set(Setting::memorySizeKB, pager.memorySizeKB);
    codeplug_.store.set(Setting::maildropMemory, pager.maildropMemory ? 1 : 0);
  }
  return decodeImage(codeplug_);
}

int PagerLink::read() {
  startOperation();
  gauge_.start(OperationKind::Read);
  int r;
  do {
    r = readOperation();
  } while (r == Result::NotResponding && op_.confirm(Result::NotResponding) == kAnswerYes);
  state_.extendedIdentity = false;
  if (r == Result::Ok) gauge_.finish();
  gauge_.stop();
  noteCancel(r);
  return r;
}

int PagerLink::keepBackup() {
  if (settings_.backupFolder.empty()) return Result::Ok;
  std::string reason;
  const auto path = keepPagerBackup(codeplug_, settings_.backupFolder, link_.clock.localTime(), &reason);
  if (path) {
    lastBackup_ = *path;
    return Result::Ok;
  }
  // The backup was promised: without it the program goes on only when the
  // operator says so (the command line: when it was told beforehand).
  const std::string text =
      "The pager's codeplug could not be kept in " + settings_.backupFolder.string() + ": " + reason + ".";
  if (settings_.withoutBackup == WithoutBackup::Program) {
    op_.showText("WARNING", text);
    return Result::Ok;
  }
  if (settings_.withoutBackup == WithoutBackup::Ask) {
    op_.showText("WARNING", text);
    if (op_.confirm(Result::ConfirmProgramWithoutBackup) == kAnswerYes) return Result::Ok;
  } else {
    op_.showText("ERROR", text + " Nothing was programmed (--no-backup programs without it).");
  }
  shown_ = true;
  return Result::Stopped;
}

ProgrammingInputs PagerLink::programmingInputs() const {
  const PagerInfo& pager = codeplug_.pager;
  ProgrammingInputs in;
  in.identifiedType = pager.identifiedType;
  in.pagerUnprogrammed = pager.unprogrammed;
  // The identity record tells neither the pager's ideographic class nor its
  // receiver; the class is taken as the codeplug's own (so only ideographic
  // prompts in a codeplug without a class ask -63) and the receiver as not
  // the ZIF one.
  in.pagerIdeoClass = codeplug_.store.get(Setting::ideoLanguage);
  in.firmware = pager.firmwareFlags;
  return in;
}

// The checks between the verification read and the program conversation;
// they end with the encoding for the identified pager. Result::Ok to send
// the image, otherwise the code that stops programming.
int PagerLink::runChecks() {
  NotingOperator noting(op_);
  const int r = runProgrammingChecks(codeplug_, programmingInputs(), noting);
  if (r == Result::Ok) return Result::Ok;
  if (r != Result::Stopped) {
    shown_ = noting.shown == r;
    return r;
  }
  // Stopped without a code: after a message (-78, -79, -118) the operation
  // ends with that message's code, after a No with the cancel code, and
  // both have been told. Otherwise the encoder refused the pair of types:
  // nothing has been said, and the operator must learn that nothing was
  // programmed.
  shown_ = true;
  if (noting.shown) return *noting.shown;
  if (noting.declined) return Result::Cancelled;
  shown_ = false;
  return Result::NotSupported;
}

int PagerLink::programOperation() {
  shown_ = false;
  lastBackup_.clear();
  versionText_.clear();
  gauge_.startIfIdle(OperationKind::Program);
  PagerInfo& pager = codeplug_.pager;
  if (!settings_.fromServiceMode && writesBackupBeforeProgramming(codeplug_.image.pagerType()) &&
      !settings_.legacyBackupFolder.empty())
    writeBackup(codeplug_, settings_.legacyBackupFolder, "~writeBeforeCP.bak");

  int r = identify(true);
  link_.clock.wait(link_.timings.afterIdentify);
  if (r != Result::Ok) return r;
  state_.extendedIdentity = true;

  // Verification read: the pager's own codeplug, kept before it is replaced.
  if (isProgrammable(pager.pagerType)) {
    if (pager.unprogrammed) {
      r = Result::Unprogrammed;
    } else {
      r = readConversation(true);
      if (r == Result::Ok) r = keepBackup();
    }
  } else {
    r = conversation().run(kOpReadCodeplug, ConversationFamily::Older);
  }
  if (showUnrecognisedType(r, pager.pagerType, state_.r0103 == 1, op_)) shown_ = true;
  if (r != Result::Ok && r != Result::Unprogrammed) return r;

  // Only a whole block for the identified pager goes out: an image of
  // another size would leave part of the pager's memory with bytes nobody
  // chose.
  if (codeplug_.image.size() != codeplugBlockOf(pager.pagerType).length) {
    op_.showMessage(Result::VersionMismatch);
    shown_ = true;
    return Result::VersionMismatch;
  }

  // A cancel during the verification read may have come after its last
  // byte; nothing is asked or checked for a program that will not run.
  if (link_.cancelled()) return Result::OperationCancelled;

  if (pager.unprogrammed) {
    r = op_.askMemorySizeAndSerial();
    if (r != Result::Ok) return r;
  }

  r = runChecks();
  if (r != Result::Ok) return r;

  r = conversation().run(kOpProgramCodeplug, ConversationFamily::Newer);
  if (r != Result::Ok) return r;

  // A pager at the maximum security level asks again for the password it
  // may just have been given.
  if (codeplug_.store.get(Setting::securityLevel) != 0 &&
      (codeplug_.downloadPasswordEdited || !state_.passwordEntered)) {
    state_.lockStatus = 0;
    state_.passwordEntered = false;
  }
  codeplug_.downloadPasswordEdited = false;
  gauge_.enter(OperationPhase::SettingClock);
  link_.clock.wait(inTypeSet(pager.pagerType, kBlock4096) ? link_.timings.beforeClock4096
                                                          : link_.timings.beforeClock2048);
  return conversation().run(kOpSetClock, ConversationFamily::Newer);
}

int PagerLink::program() {
  // Nothing out of its range is encoded into a pager.
  if (const auto problem = checkStoredValues(codeplug_.store)) {
    op_.showText("Error Message", *problem);
    return Result::Stopped;
  }
  if (const int codes = checkCodesBeforeProgramming(codeplug_); codes != Result::Ok) {
    op_.showMessage(codes);
    return codes;
  }
  startOperation();
  gauge_.start(OperationKind::Program);
  int r;
  do {
    r = programOperation();
  } while (r == Result::NotResponding && op_.confirm(Result::NotResponding) == kAnswerYes);
  state_.extendedIdentity = false;
  if (r == Result::Ok) gauge_.finish();
  gauge_.stop();
  noteCancel(r);
  if (r != Result::Ok && r != Result::NotResponding && r != Result::PortOpenFailed && !shown_ &&
      !programShowsItself(r)) {
    MessageArgs args = messageArgs();
    // The message's own text names a checksum; the pager's answer was a refusal.
    if (r == Result::BlockRefused) args.reason = "The pager refused the written block.";
    op_.showMessage(r, args);
  }
  return r;
}

int PagerLink::pagerPresent() {
  startOperation();
  return conversation().answersHandshake();
}

int PagerLink::testCommand(Byte command, int replyClass, std::vector<Byte>& reply) {
  // Test commands go at the rate the pager entered test mode at.
  const Byte nextPassRate = port_.rateCommand;
  if (state_.testModeRate != 0) port_.rateCommand = state_.testModeRate;
  const int r = kpps::testCommand(link_, command, replyClass, reply);
  port_.rateCommand = nextPassRate;
  return r;
}

int PagerLink::testMode(int code) {
  state_.informationCode = 0;
  const ConversationFamily family =
      isProgrammable(codeplug_.pager.pagerType) ? ConversationFamily::Newer : ConversationFamily::Older;
  return conversation().run(code, family);
}

}  // namespace kpps
