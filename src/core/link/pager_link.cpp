#include "link/pager_link.h"

#include "codeplug/codec.h"
#include "codeplug/codeplug_file.h"
#include "link/link_codes.h"
#include "link/pager_backup.h"
#include "link/program_checks.h"
#include "link/test_command.h"
#include "prompts/defaults.h"

namespace kpps {
namespace {

bool isProgrammable(int type) { return inTypeSet(type, kProgrammable); }

// Types programmed without the "~writeBeforeCP.bak" backup file.
bool skipsBeforeWriteBackup(int type) {
  switch (type) {
    case 145: case 147: case 149: case 151: case 152: case 177: case 178: case 179: case 180: return true;
    default: return false;
  }
}

// Codes whose message the program operation shows itself.
bool programShowsItself(int code) { return code == -15 || code == -36 || code == -104 || code == -133; }

}  // namespace

PagerLink::PagerLink(SerialLine& line, Clock& clock, Operator& op, Codeplug& codeplug, LinkSettings settings)
    : codeplug_(codeplug),
      op_(op),
      settings_(std::move(settings)),
      port_(line),
      link_{port_, clock, op, settings_.timings, {}, -1, {}} {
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
  return args;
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
  return r;
}

int PagerLink::readOperation() {
  link_.status = "Reading - Please wait.";
  int r = identify(false);
  if (r != result::kOk) return r;
  r = readConversation(false);
  PagerInfo& pager = codeplug_.pager;
  if (r != result::kOk) {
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
  int r;
  do {
    r = readOperation();
  } while (r == result::kNotResponding && op_.confirm(result::kNotResponding) == kAnswerYes);
  state_.extendedIdentity = false;
  return r == result::kOk ? 1 : r;
}

int PagerLink::keepBackup() {
  if (settings_.backupFolder.empty()) return 0;
  const auto path = keepPagerBackup(codeplug_.pagerReadImage, codeplug_.pager.serialNumber,
                                    codeplug_.pager.memorySizeKB, settings_.backupFolder, link_.clock.localTime());
  if (path) {
    lastBackup_ = *path;
    return 0;
  }
  op_.showText("WARNING", "The pager's codeplug could not be kept in " + settings_.backupFolder.string() + ".");
  return 0;
}

int PagerLink::programOperation() {
  shown_ = false;
  lastBackup_.clear();
  PagerInfo& pager = codeplug_.pager;
  if (!settings_.fromServiceMode && !skipsBeforeWriteBackup(codeplug_.image.pagerType()) &&
      !settings_.legacyBackupFolder.empty())
    writeBackup(codeplug_, settings_.legacyBackupFolder, "~writeBeforeCP.bak");

  int r = identify(true);
  link_.clock.wait(link_.timings.afterIdentify);
  if (r != result::kOk) return r;
  state_.extendedIdentity = true;

  // Verification read: the pager's own codeplug, kept before it is replaced.
  if (isProgrammable(pager.pagerType)) {
    if (pager.unprogrammed) {
      r = result::kUnprogrammed;
    } else {
      r = readConversation(true);
      if (r == result::kOk) r = checkPagerVersion(codeplug_);
      if (r == result::kOk) keepBackup();
    }
  } else {
    r = conversation().run(kOpReadCodeplug, ConversationFamily::Older);
  }
  if (r == result::kUnknownType && (state_.r0103 != 1 || pager.pagerType == kNoPagerType)) {
    op_.showMessage(r);
    shown_ = true;
  }
  if (r != result::kOk && r != result::kUnprogrammed) return r;

  if (pager.unprogrammed) {
    r = op_.askMemorySizeAndSerial();
    if (r != result::kOk) return r;
  }

  const CheckResult checks = runProgrammingChecks(codeplug_, op_);
  if (checks.code != result::kOk) {
    shown_ = checks.shown;
    return checks.code;
  }
  r = encodeImage(codeplug_);
  if (r != result::kOk) return r;
  // Only a whole block for the identified pager goes out: an image of
  // another size would leave part of the pager's memory with bytes nobody
  // chose.
  if (codeplug_.image.size() != codeplugBlockOf(pager.pagerType).length) {
    op_.showMessage(result::kVersionMismatch);
    shown_ = true;
    return result::kVersionMismatch;
  }

  r = conversation().run(kOpProgramCodeplug, ConversationFamily::Newer);
  if (r != result::kOk) return r;

  // A pager at the maximum security level asks again for the password it
  // may just have been given.
  if (codeplug_.store.get(Setting::securityLevel) != 0 &&
      (codeplug_.downloadPasswordEdited || !state_.passwordEntered)) {
    state_.lockStatus = 0;
    state_.passwordEntered = false;
  }
  codeplug_.downloadPasswordEdited = false;
  link_.clock.wait(inTypeSet(pager.pagerType, kBlock4096) ? link_.timings.beforeClock4096
                                                          : link_.timings.beforeClock2048);
  return conversation().run(kOpSetClock, ConversationFamily::Newer);
}

int PagerLink::program() {
  const CheckResult codes = checkCodesBeforeProgramming(codeplug_);
  if (codes.code != result::kOk) {
    if (!codes.shown) op_.showMessage(codes.code);
    return codes.code;
  }
  startOperation();
  int r;
  do {
    r = programOperation();
  } while (r == result::kNotResponding && op_.confirm(result::kNotResponding) == kAnswerYes);
  state_.extendedIdentity = false;
  if (r != result::kOk && r != result::kNotResponding && r != result::kPortOpenFailed && !shown_ &&
      !programShowsItself(r))
    op_.showMessage(r, messageArgs());
  return r;
}

int PagerLink::testCommand(Byte command, int replyClass, std::vector<Byte>& reply) {
  return kpps::testCommand(link_, command, replyClass, reply);
}

int PagerLink::testMode(int code) {
  state_.informationCode = 0;
  const ConversationFamily family =
      isProgrammable(codeplug_.pager.pagerType) ? ConversationFamily::Newer : ConversationFamily::Older;
  return conversation().run(code, family);
}

}  // namespace kpps
