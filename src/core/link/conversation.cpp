#include "link/conversation.h"

#include <algorithm>
#include <vector>

#include "codeplug/pager_types.h"
#include "link/link_codes.h"

namespace kpps {
namespace {

constexpr int kMaxHandshakes = 5;
constexpr std::size_t kKeptAreaOffset = 0x0C16;  // pager's own values on 177-180
constexpr std::size_t kKeptAreaLength = 512;

bool isProgrammable(int type) { return inTypeSet(type, kProgrammable); }
bool isIdentifyType(int type) { return inTypeSet(type, kIdentify); }
bool is4096Type(int type) { return inTypeSet(type, kBlock4096); }

}  // namespace

std::optional<int> nextStep(int step, int code, Byte statusByte, bool restart, bool extendedIdentity) {
  switch (step) {
    case 0: return 1;
    case 1: return 2;
    case 2:
      if (isTestModeOperation(code)) return std::nullopt;
      if (code == kOpProgramCodeplug || code == kOpSetClock) return 6;
      if (code == kOpQuery) return 16;
      if (code == kOpIdentify) return 3;
      return 14;
    case 3: return code == kOpQuery ? 0 : 4;
    case 4:
    case 5: return 6;
    case 6: return statusByte == status::kPassword ? 7 : 8;
    case 7:
    case 16:
      if (code == kOpReadCodeplug || code == kOpSetClock) return restart ? 0 : 8;
      return 8;
    case 8:
      if (code == kOpProgramCodeplug) return 10;
      if (code == kOpSetClock) return 17;
      return 9;
    case 9: return std::nullopt;
    case 10:
    case 17: return 11;
    case 11: return 12;
    case 12: return 13;
    case 13: return std::nullopt;
    case 14: return extendedIdentity ? 15 : 3;
    case 15: return 3;
    default: return std::nullopt;
  }
}

int Conversation::opInForce() const {
  if (family_ == ConversationFamily::Older && state_.r0103 == 255) return kOpIdentify;
  return state_.lockStatus == 0 ? kOpQuery : code_;
}

int Conversation::openAt4800() {
  TDComm& port = link_.port;
  port.rateCommand = rate_command::k4800;
  port.exchangeInProgress = true;
  port.close();
  if (!port.open()) return Result::PortOpenFailed;
  port.exchangeInProgress = false;
  return Result::Ok;
}

int Conversation::run(int code, ConversationFamily family) {
  family_ = family;
  code_ = code;
  attempts_ = 0;
  checksumFailures_ = 0;
  restart_ = false;
  statusByte_ = 0;
  const bool newer = family == ConversationFamily::Newer;

  int r = newer ? Result::Ok : openAt4800();
  int step = 0;
  while (r == Result::Ok) {
    // A cancel waits for the step under way: the pager's store time is never
    // cut short, since the pager finishes storing whatever the line does.
    r = link_.cancelled() ? Result::OperationCancelled : runStep(step);
    if (r == Result::Ok) {
      // The older conversation identifies first while the firmware family is
      // unknown; once the identity told it, a new pass runs the operation.
      if (!newer && step == 3 && frame_[0] == 0x05 && code_ != kOpIdentify) {
        step = 0;
        continue;
      }
      const std::optional<int> next = nextStep(step, opInForce(), statusByte_, restart_, state_.extendedIdentity);
      if (!next) break;
      step = *next;
      continue;
    }
    // A hung-up line is dead: no retry brings the pager back.
    if (link_.port.hungUp()) {
      r = Result::LineDisconnected;
      break;
    }
    if (link_.cancelled()) r = Result::OperationCancelled;
    if (r == Result::OperationCancelled) {
      letPagerFallQuiet(link_);
      break;
    }
    if (r == Result::NotResponding && newer && attempts_ < kMaxHandshakes) {
      step = 0;
      r = Result::Ok;
      continue;
    }
    if (r == Result::BadBlockChecksum) {
      attempts_ = 0;
      if (checksumFailures_ == 1) {
        step = 0;
        r = Result::Ok;
        continue;
      }
    }
    break;
  }
  if (newer && r == Result::NotResponding && link_.port.rateCommand != rate_command::k4800)
    r = Result::LowerTheRate;
  link_.port.close();
  return r;
}

int Conversation::runStep(int step) {
  switch (static_cast<ConversationStep>(step)) {
    case ConversationStep::Handshake: return handshake();
    case ConversationStep::Frame: return buildFrame();
    case ConversationStep::SendFrame: return sendFrame();
    case ConversationStep::Identity:
      return identity(family_ == ConversationFamily::Newer ? FirmwareList::Newer : FirmwareList::Identify);
    case ConversationStep::SerialNumber: {
      std::array<Byte, kSerialRecordSize> record{};
      if (readBlock(link_, record) != Result::Ok) return Result::NotResponding;
      codeplug_.pager.serialNumber = parseSerialRecord(record);
      return Result::Ok;
    }
    case ConversationStep::Status: return status();
    case ConversationStep::Password: return password();
    case ConversationStep::Access: return access();
    case ConversationStep::ReceiveCodeplug: return receiveCodeplug();
    case ConversationStep::SendCodeplug: return sendCodeplug();
    case ConversationStep::Checksum:
      return link_.port.writeByte(blockSum_) ? Result::Ok : Result::NotResponding;
    case ConversationStep::BlockAnswer: return blockAnswer();
    case ConversationStep::Completion: return completion();
    case ConversationStep::Preamble: {
      std::array<Byte, 2> preamble{};
      return readBlock(link_, preamble);
    }
    case ConversationStep::MemorySize: {
      Byte size = 0;
      if (!link_.port.readByte(size)) return Result::NotResponding;
      codeplug_.pager.memorySizeKB = size;
      codeplug_.pager.maildropMemory = size > 31;
      codeplug_.store.set(Setting::memorySizeKB, size);
      codeplug_.store.set(Setting::maildropMemory, size > 31 ? 1 : 0);
      return Result::Ok;
    }
    case ConversationStep::LockStatus: return lockStatus();
    case ConversationStep::Clock: return sendClock();
  }
  return Result::NotResponding;
}

int Conversation::handshake() {
  ++attempts_;
  restart_ = false;
  TDComm& port = link_.port;
  passRate_ = port.rateCommand;
  int type = kNoPagerType;
  int r;
  if (family_ == ConversationFamily::Newer) {
    r = handshakeWithReopen(link_, port.rateCommand, type);
    if (r != Result::Ok) return r;
    if (port.rateCommand != rate_command::k4800) {
      port.close();
      if (!port.open()) return Result::PortOpenFailed;
    }
    if (inTypeSet(type, kRateSwitch) && port.rateCommand == rate_command::k4800)
      port.rateCommand = configuredRate_;  // for the next pass
  } else {
    r = handshakeWithoutReopen(link_, port.rateCommand, type, isIdentifyType);
    if (r != Result::Ok) return r;
  }
  reportedType_ = type;
  codeplug_.pager.pagerType = type;
  return Result::Ok;
}

int Conversation::buildFrame() {
  if (isTestModeOperation(code_)) {
    state_.lockStatus = status::kNoPassword;
    state_.passwordEntered = true;
  } else if (!isProgrammable(reportedType_)) {
    codeplug_.pager.pagerType = kNoPagerType;
    return Result::UnknownPagerType;
  }
  const int code = opInForce();
  if (code == kOpSetClock) {
    frame_ = clockFrame(clockAddress(codeplug_.pager.firmwareFlags, codeplug_.pager.versionFourth));
    return Result::Ok;
  }
  const std::optional<CommandFrame> frame = operationFrame(code, reportedType_, state_.extendedIdentity);
  if (!frame) return Result::UnknownPagerType;
  frame_ = *frame;
  return Result::Ok;
}

int Conversation::sendFrame() {
  Byte sum = 0;
  if (writeBlock(link_, frame_, sum) != Result::Ok) return Result::NotResponding;
  const int code = opInForce();
  if (!isTestModeOperation(code)) return Result::Ok;

  const LinkTimings& t = link_.timings;
  Millis wait = t.testModeAnswer;
  if (family_ == ConversationFamily::Older)
    wait = (code == kOpEnterTestMode || is4096Type(reportedType_)) ? t.olderTestModeAnswer
                                                                  : t.olderTestModeAnswerShort;
  link_.clock.wait(wait);
  Byte answer = 0;
  const bool got = link_.port.readByte(answer);
  if (code == kOpEnterTestMode) {
    if (!got || answer != status::kTestMode) return Result::NoTestModeAck;
    // The pager stays at the rate of this pass; on the rate-switch types the
    // port's next pass would be at another one.
    state_.testModeRate = passRate_;
    return Result::Ok;
  }
  if (!got || answer != status::kAck) return Result::NotResponding;
  state_.informationCode = informationCodeOf(code);
  return Result::Ok;
}

int Conversation::identity(FirmwareList list) {
  std::array<Byte, kIdentityRecordSize> record{};
  if (readBlock(link_, record) != Result::Ok) return Result::NotResponding;
  const IdentityRecord id = parseIdentityRecord(record);
  PagerInfo& pager = codeplug_.pager;
  pager.firmwareVersion = id.firmwareVersion;
  pager.versionFourth = id.versionFourth;
  pager.firmwareFlags.update(id.firmwareVersion, list);
  if (list != FirmwareList::Newer) state_.r0103 = pager.firmwareFlags.has(Firmware::R0103) ? 1 : 0;
  return Result::Ok;
}

int Conversation::status() {
  if (!link_.port.readByte(statusByte_)) return Result::NotResponding;
  PagerInfo& pager = codeplug_.pager;
  switch (statusByte_) {
    case status::kBadData: return Result::BadData;
    case status::kDownloadDisabled:
      pager.pagerType = kNoPagerType;
      return Result::DownloadDisabled;
    case status::kNoPassword:
    case status::kNoPasswordOld:
    case status::kPassword: pager.unprogrammed = false; return Result::Ok;
    case status::kUnprogrammed:
      if (opInForce() != kOpReadCodeplug) return Result::Ok;
      pager.unprogrammed = true;
      if (is4096Type(reportedType_)) {
        // The pager sends its empty memory anyway; take it off the line.
        link_.clock.wait(link_.timings.unprogrammedDiscardWait);
        std::vector<Byte> discard(4096);
        (void)readBlock(link_, discard);
      }
      return Result::Unprogrammed;
    default: return Result::NotResponding;
  }
}

int Conversation::askPassword() {
  const std::string prompt = codeplug_.downloadPasswordEdited ? "Enter New Password" : "Enter Current Password";
  const std::optional<std::string> typed = link_.op.askPassword(prompt);
  // A cancelled prompt stops the operation: sending a guess would use up
  // one of the pager's password attempts.
  if (!typed) return Result::Cancelled;
  state_.passwordBytes = pagerPasswordBytes(*typed);
  state_.passwordEntered = true;
  link_.clock.wait(link_.timings.passwordSettle);
  return Result::Ok;
}

int Conversation::password() {
  if (opInForce() != kOpReadCodeplug || state_.passwordEntered) {
    Byte sum = 0;
    return writeBlock(link_, state_.passwordBytes, sum);
  }
  const int r = askPassword();
  if (r != Result::Ok) return r;
  restart_ = true;
  return Result::Ok;
}

int Conversation::access() {
  link_.clock.wait(link_.timings.accessWait);
  Byte answer = 0;
  if (!link_.port.readByte(answer)) return Result::NotResponding;
  if (answer == status::kAccessGranted) return Result::Ok;
  if (state_.lockStatus == status::kPassword) {
    state_.attemptsLeft = answer & 7;
    return Result::WrongPassword;
  }
  return Result::NotResponding;
}

int Conversation::receiveCodeplug() {
  const std::size_t length = codeplugBlockOf(reportedType_).length;
  CodeplugImage& target = state_.verifyRead ? codeplug_.pagerReadImage : codeplug_.image;
  // Read into a scratch block so that a failed read leaves the image as it was.
  std::vector<Byte> block(length);
  if (link_.gauge) link_.gauge->enter(OperationPhase::Reading);
  link_.codeplugTransfer = true;
  const int read = readBlock(link_, block);
  link_.codeplugTransfer = false;
  if (read != Result::Ok) return Result::NotResponding;
  // The verification read is checked like any read: parts of it go back
  // into the pager, and it is kept as the pager's backup.
  if (!blockChecksumOk(block)) {
    ++checksumFailures_;
    return Result::BadBlockChecksum;
  }
  target.clear();
  std::copy(block.begin(), block.end(), target.all().begin());
  target.setPagerType(reportedType_);
  if (state_.verifyRead && is4096Type(reportedType_)) {
    const auto kept = codeplug_.pagerReadImage.span(kKeptAreaOffset, kKeptAreaLength);
    std::copy(kept.begin(), kept.end(), codeplug_.image.span(kKeptAreaOffset, kKeptAreaLength).begin());
  }
  return Result::Ok;
}

int Conversation::sendCodeplug() {
  const std::size_t length = codeplugBlockOf(reportedType_).length;
  if (link_.gauge) link_.gauge->enter(OperationPhase::Programming);
  link_.codeplugTransfer = true;
  const int r = writeBlock(link_, codeplug_.image.span(0, length), blockSum_);
  link_.codeplugTransfer = false;
  return r;
}

int Conversation::blockAnswer() {
  Byte answer = 0;
  if (!link_.port.readByte(answer)) return Result::NotResponding;
  // A pager that echoes the checksum byte sends its answer after the echo;
  // taking the echo for the answer would take the answer for the completion
  // and cut the pager's store time short.
  if (answer == blockSum_ && answer != status::kAck && answer != status::kRefused &&
      !link_.port.readByte(answer))
    return Result::NotResponding;
  return answer == status::kRefused ? Result::BlockRefused : Result::Ok;
}

int Conversation::completion() {
  const LinkTimings& t = link_.timings;
  Byte answer = 0;
  bool got = false;
  if (opInForce() == kOpSetClock) {
    link_.clock.wait(t.clockCompletion);
    got = link_.port.readByte(answer);
  } else {
    // The pager answers once it has written its memory; the store time is
    // the longest that may take.
    const Millis store = is4096Type(reportedType_) ? t.storeCompletion4096 : t.storeCompletion2048;
    if (t.fullStorageWait) {
      waitWhileStoring(store);
      got = link_.port.readByte(answer);
    } else {
      got = awaitStorage(answer, store);
    }
  }
  if (!got) return Result::NotResponding;
  // A refusal here (a block answer that came late, after an echo) must
  // never end as a success.
  return answer == status::kRefused ? Result::BlockRefused : Result::Ok;
}

namespace {

// The storage wait is long (about 21 s for the largest pagers); the operator
// sees the seconds left, one step a second. Steps end on whole seconds left,
// so the count goes 21, 20, ... 1.
constexpr Millis kCountdownStep{1000};

Millis countdownStep(Millis left) {
  const Millis rest = left % kCountdownStep;
  return rest == Millis{0} ? kCountdownStep : rest;
}

}  // namespace

bool Conversation::awaitStorage(Byte& answer, Millis store) {
  Millis left = store;
  for (;;) {
    if (link_.gauge) link_.gauge->storing(left, store);
    const Millis step = countdownStep(left);
    // The last step also allows the port's read timeout.
    if (step >= left) return link_.port.readByteWithin(answer, left);
    if (link_.port.readByteFor(answer, step)) return true;
    left -= step;
  }
}

void Conversation::waitWhileStoring(Millis wait) {
  Millis left = wait;
  while (left.count() > 0) {
    if (link_.gauge) link_.gauge->storing(left, wait);
    const Millis step = countdownStep(left);
    link_.clock.wait(step);
    left -= step;
  }
  if (link_.gauge) link_.gauge->storing(Millis{0}, wait);
}

int Conversation::lockStatus() {
  Byte answer = 0;
  if (!link_.port.readByte(answer)) return Result::NotResponding;
  // Zero would leave the lock status unknown and repeat the query forever.
  if (answer == 0) return Result::NotResponding;
  state_.lockStatus = answer;
  if (answer == status::kPassword && !state_.passwordEntered) {
    const int r = askPassword();
    if (r != Result::Ok) return r;
  }
  if (answer == status::kUnprogrammed) state_.extendedIdentity = true;
  link_.clock.wait(link_.timings.lockStatusWait);
  restart_ = true;
  return Result::Ok;
}

int Conversation::sendClock() {
  const std::array<Byte, 5> bytes = clockBytes(link_.clock.localTime());
  return writeBlock(link_, bytes, blockSum_);
}

int Conversation::identify(bool forProgram) {
  family_ = ConversationFamily::Older;
  code_ = kOpIdentify;
  attempts_ = 0;
  int r = openAt4800();
  PagerInfo& pager = codeplug_.pager;
  int step = 0;
  while (r == Result::Ok) {
    if (link_.cancelled()) {
      r = Result::OperationCancelled;
      break;
    }
    switch (step) {
      case 0: {
        ++attempts_;
        int type = kNoPagerType;
        r = handshakeWithoutReopen(link_, link_.port.rateCommand, type, isIdentifyType);
        if (r == Result::Ok) reportedType_ = type;
        break;
      }
      case 1:
        if (!isIdentifyType(reportedType_)) {
          r = Result::UnknownPagerType;
          break;
        }
        pager.pagerType = reportedType_;
        pager.identifiedType = reportedType_;
        frame_ = *operationFrame(kOpIdentify, reportedType_, false);
        break;
      case 2: {
        Byte sum = 0;
        r = writeBlock(link_, frame_, sum);
        break;
      }
      case 3:
        r = identity(forProgram ? FirmwareList::IdentifyForProgram : FirmwareList::Identify);
        if (r == Result::Ok && is4096Type(reportedType_)) {
          // The types 177-180 send their programmed state after the record.
          // Left on the line it would arrive after the next handshake's purge
          // and put that handshake's two-byte polls out of step.
          Byte state = 0;
          const bool got = link_.port.readByte(state);
          if (forProgram) {
            if (!got) r = Result::NotResponding;
            else pager.unprogrammed = state == status::kUnprogrammed;
          }
        }
        break;
    }
    if (r == Result::Ok) {
      if (step == 3) break;  // the firmware family is known now
      ++step;
      continue;
    }
    if (link_.port.hungUp()) {
      r = Result::LineDisconnected;
      break;
    }
    if (link_.cancelled()) {
      r = Result::OperationCancelled;
      break;
    }
    if (r == Result::NotResponding && attempts_ < kMaxHandshakes) {
      step = 0;
      r = Result::Ok;
    }
  }
  if (r == Result::OperationCancelled) letPagerFallQuiet(link_);
  link_.port.close();
  return r;
}

int Conversation::answersHandshake() {
  int r = openAt4800();
  if (r == Result::Ok) {
    int type = kNoPagerType;
    r = handshakeWithoutReopen(link_, rate_command::k4800, type, isIdentifyType);
  }
  link_.port.close();
  return r;
}

}  // namespace kpps
