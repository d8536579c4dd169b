// The pager side of the programming link.
//
// Where the programmer's side does not say what the pager does, the pager
// here does what the programmer's reading literally implies:
//
// - Every byte of a handshake, frame, password or block the programmer sends
//   is echoed. The checksum byte after a block is not echoed: the programmer
//   reads the block answer right after it, and an echo would be taken for it.
// - The handshake answer is the echo of the rate command followed by the
//   pager type, both at 4800 bit/s; the pager then runs at the rate the
//   command named until the exchange ends, and returns to 4800 bit/s and the
//   wait for a handshake after each answer that ends an exchange, after an
//   unknown frame, and after `idleReset` of silence in the middle of one.
// - Bytes sent at a rate other than the one the pager listens at are lost in
//   both directions (a real line would garble them).
// - The query frame (01 01) is answered with one lock status byte: "U"
//   unprogrammed, "Y" protected by a password, "N" otherwise.
// - The identify frame (05 01) is answered with the 15-byte identity record
//   (firmware version at bytes 9-14); the 4096-byte types add one byte, "U"
//   when unprogrammed, "N" otherwise, which the read variant leaves unread.
// - The read frame ("F"/"f" 01) is answered with a two-byte preamble ("KS"),
//   for "f" the memory size in kilobytes, the identity and serial number
//   records, and the status byte. "N": the access byte 0xBB and the block.
//   "Y": ten password bytes are awaited, then 0xBB and the block, or for a
//   wrong password 0xA0 + the attempts left (0 to 7, in the low three bits)
//   and the exchange ends. "U": the 4096-byte types send 4096 bytes of 0xFF,
//   then nothing more. "B"/"D": nothing more.
// - The program frame (18 0F) and the clock frame (00 03) are answered with
//   the status byte; after the password (for "Y") the access byte; then the
//   block (frame length bytes) is received with echo, then its checksum byte.
//   A checksum that does not match is answered 0x15; otherwise 0x06, and
//   after the time to store it (`storeTime`, 2 s unless configured; 10 ms
//   for the clock) one more 0x06 as the completion byte. "U" does not stop
//   a program frame. `echoChecksum` makes the pager echo the checksum byte
//   before its answer.
// - `hangUpAfter` makes the line hang up, as a USB adapter pulled out of
//   the port would: the pseudo-terminal closes.
// - A stored block is kept as the pager's image for the next read. The pager
//   keeps its image so that its bytes add up to 0xFF: when the block received
//   does not, its last byte is adjusted.
// - Once the password attempts are used up, every password is refused.
// - The mode frames (00 08, 0A, 0B, 0C) are answered 0x06 (0x15 for the
//   refused mode) and the pager waits for a handshake again.
// - The test-mode frame (00 09) is answered "." (0x15 when refused) and the
//   pager stays in test mode at the rate of that pass, without the idle
//   reset. Each test command byte is echoed and answered with the reply
//   bytes of its class (the command byte): "." first, then the RAM pattern
//   (class 4), the key byte (class 6) or zeros. The closing byte ("U" or the
//   command again; the annunciator item code after command 3) is echoed.
//   Exit (0) and standby (20) leave test mode after their closing byte; so
//   does a handshake, which is heard at 4800 bit/s as well.
// - Options that change the pager's image (a programmed block) do not
//   change its password or serial number: those come from the configuration.
// - `swapTime` plays a production line: after each programmed pager (its
//   clock set, or its block refused) the fixture is empty for that long,
//   then a fresh pager with the next serial number sits in it.
#include "pager_model.h"

#include <algorithm>

#include "codeplug/codeplug_image.h"
#include "default_codeplug.h"
#include "editor/inventory_number.h"
#include "codeplug/pager_types.h"
#include "link/command_frame.h"
#include "link/exchange.h"
#include "link/link_codes.h"
#include "link/pager_password.h"
#include "link/test_command.h"

namespace kpps::sim {
namespace {

constexpr Byte kNotATypeCode = 0x92;
constexpr Byte kWrongPasswordBase = 0xA0;
constexpr Millis kClockStoreTime{10};
constexpr Byte kExitTestMode = 0;
constexpr Byte kStandbyTest = 20;
constexpr Byte kRamPatternClass = 4;
constexpr Byte kKeyTestClass = 6;

void makeSumFF(std::vector<Byte>& block) {
  if (block.empty()) return;
  block.back() = 0;
  block.back() = Byte(0xFF - sum8(block));
}

}  // namespace

std::size_t PagerModel::blockLength(int pagerType) { return inTypeSet(pagerType, kBlock4096) ? 4096 : 2048; }

std::vector<Byte> PagerModel::generatedImage(const PagerConfig& config) {
  const std::size_t length = blockLength(config.pagerType);
  std::vector<Byte> image = defaultImage(config);
  if (image.empty()) {
    // A type without a layout of its own (the identify-only types): its
    // memory is never read, only its type byte matters.
    image.assign(length, 0);
    image[head::kPagerType] = Byte(config.pagerType);
  }
  makeSumFF(image);
  return image;
}

PagerModel::PagerModel(PagerConfig config)
    : config_(std::move(config)),
      image_(config_.image.empty() ? generatedImage(config_) : config_.image),
      unprogrammed_(config_.unprogrammed),
      attemptsLeft_(config_.passwordAttempts),
      badChecksumReads_(config_.badChecksumReads),
      refusedBlocks_(config_.refusedBlocks),
      droppedClosingEchoes_(config_.droppedClosingEchoes),
      serialNumber_(config_.serialNumber) {
  image_.resize(blockLength(config_.pagerType), 0xFF);
}

void PagerModel::toIdle() {
  state_ = State::Idle;
  bitRate_ = 4800;
  frame_.clear();
  received_.clear();
  pending_ = 0;
}

void PagerModel::send(Byte value, Millis delay) {
  if (config_.hangUpAfter >= 0 && sent_ >= config_.hangUpAfter) hungUp_ = true;
  if (hungUp_) return;
  if (config_.silenceAfter >= 0 && sent_ >= config_.silenceAfter) return;
  ++sent_;
  out_.push_back({value, bitRate_, delay});
}

void PagerModel::sendBytes(const std::vector<Byte>& bytes) {
  for (Byte b : bytes) send(b);
}

Byte PagerModel::statusByte() const {
  if (config_.statusOverride) return Byte(config_.statusOverride);
  if (unprogrammed_) return status::kUnprogrammed;
  return config_.password.empty() ? status::kNoPassword : status::kPassword;
}

std::vector<Byte> PagerModel::identityRecord() const {
  std::vector<Byte> record(15, 0);
  record[0] = Byte(config_.pagerType);
  for (std::size_t i = 0; i < 6 && i < config_.firmwareVersion.size(); ++i) record[9 + i] = Byte(config_.firmwareVersion[i]);
  return record;
}

bool PagerModel::hears(unsigned lineRate, Byte value) const {
  return lineRate == bitRate_ || (inTestMode() && lineRate == 4800 && isRateCommand(value));
}

void PagerModel::tick(Millis now) {
  if (!lastReceived_) lastReceived_ = now;
  if (state_ != State::Idle && !inTestMode() && now - *lastReceived_ > config_.idleReset) toIdle();
}

std::vector<PagerOutput> PagerModel::receive(Byte value, Millis now) {
  out_.clear();
  if (config_.noAnswer || hungUp_) return {};
  if (absentUntil_ && now < *absentUntil_) return {};  // the fixture is empty
  tick(now);
  lastReceived_ = now;
  if (inTestMode() && isRateCommand(value)) toIdle();  // a new handshake ends test mode
  switch (state_) {
    case State::Idle:
      if (!isRateCommand(value)) break;  // line noise before a handshake
      ++record_.handshakes;
      send(value);
      send(config_.garbageAnswer ? kNotATypeCode : Byte(config_.pagerType));
      bitRate_ = bitRateOf(value);
      state_ = State::Frame;
      break;
    case State::Frame:
      send(value);
      frame_.push_back(value);
      if (frame_.size() == 8) onFrame();
      break;
    case State::Password:
      send(value);
      received_.push_back(value);
      if (received_.size() == kPagerPasswordLength) afterPassword();
      break;
    case State::Block:
      send(value);
      received_.push_back(value);
      if (received_.size() == expected_) state_ = State::Checksum;
      break;
    case State::Checksum:
      onBlockComplete(value);
      break;
    case State::TestCommand:
      onTestCommand(value);
      break;
    case State::TestClosing:
      onTestClosing(value);
      break;
  }
  return out_;
}

void PagerModel::onFrame() {
  const Byte op = frame_[0], sub = frame_[1];
  frameAddress_ = std::uint16_t(readBigEndian(std::span<const Byte>(frame_).subspan(2, 2)));
  const std::uint16_t length = std::uint16_t(readBigEndian(std::span<const Byte>(frame_).subspan(6, 2)));
  record_.frames.push_back(std::uint16_t(op << 8 | sub));
  const bool long4096 = inTypeSet(config_.pagerType, kBlock4096);
  record_.passwordBeforeAccess = false;

  if (op == 0x01 && sub == 0x01) {  // query
    send(statusByte() == status::kUnprogrammed ? status::kUnprogrammed
         : config_.password.empty()            ? status::kNoPassword
                                               : status::kPassword);
    toIdle();
    return;
  }
  if (op == 0x05 && sub == 0x01) {  // identify
    sendBytes(identityRecord());
    if (long4096) send(unprogrammed_ ? status::kUnprogrammed : status::kNoPassword);
    toIdle();
    return;
  }
  if ((op == 0x46 || op == 0x66) && sub == 0x01) {  // read
    sendBytes({'K', 'S'});
    if (op == 0x66) send(Byte(config_.memorySizeKB));
    sendBytes(identityRecord());
    std::vector<Byte> serial(20, 0);
    for (std::size_t i = 0; i < 10; ++i) serial[i] = i < serialNumber_.size() ? Byte(serialNumber_[i]) : ' ';
    sendBytes(serial);
    const Byte st = statusByte();
    send(st);
    pending_ = 0x46;
    if (st == status::kPassword) {
      state_ = State::Password;
      received_.clear();
      return;
    }
    if (st == status::kUnprogrammed && long4096) sendBytes(std::vector<Byte>(4096, 0xFF));
    if (st == status::kNoPassword) grantAccess();
    toIdle();
    return;
  }
  if ((op == 0x18 && sub == 0x0F) || (op == 0x00 && sub == 0x03)) {  // program, clock
    const Byte st = statusByte();
    send(st);
    if (st == status::kBadData || st == status::kDownloadDisabled) {
      toIdle();
      return;
    }
    pending_ = op;
    expected_ = std::min<std::uint16_t>(length, 4096);
    received_.clear();
    if (st == status::kPassword) {
      state_ = State::Password;
      return;
    }
    grantAccess();
    return;
  }
  if (op == 0x00) {  // test modes
    onModeFrame(sub);
    return;
  }
  toIdle();
}

void PagerModel::onModeFrame(Byte sub) {
  if (sub == 0x09) {
    if (config_.refuseTestMode) {
      send(status::kRefused);
      toIdle();
      return;
    }
    send(status::kTestMode);
    ++record_.testEntries;
    record_.testModeRate = bitRate_;
    frame_.clear();
    state_ = State::TestCommand;
    return;
  }
  if (sub == 0x08 || sub == 0x0A || sub == 0x0B || sub == 0x0C) {
    const auto refused = frameOperationBytes(config_.refusedMode, false);
    send(refused && (*refused)[1] == sub ? status::kRefused : status::kAck);
  }
  toIdle();
}

void PagerModel::onTestCommand(Byte command) {
  send(command);
  testCommand_ = command;
  std::vector<Byte> reply(std::size_t(testReplyLength(command)), 0);
  reply[0] = status::kTestMode;
  if (command == kRamPatternClass) reply[1] = config_.ramPattern;
  if (command == kKeyTestClass) reply[1] = config_.keyByte;
  sendBytes(reply);
  state_ = State::TestClosing;
}

void PagerModel::onTestClosing(Byte closing) {
  record_.testCommands.push_back({testCommand_, closing, bitRate_});
  if (droppedClosingEchoes_ > 0) --droppedClosingEchoes_;
  else send(closing);
  if (testCommand_ == kExitTestMode || testCommand_ == kStandbyTest) {
    toIdle();
    return;
  }
  state_ = State::TestCommand;
}

void PagerModel::afterPassword() {
  record_.lastPasswordBytes = received_;
  const auto expected = pagerPasswordBytes(config_.password);
  const bool right = attemptsLeft_ > 0 && std::equal(expected.begin(), expected.end(), received_.begin());
  record_.passwordBeforeAccess = true;
  received_.clear();
  if (!right) {
    attemptsLeft_ = std::max(0, attemptsLeft_ - 1);
    send(Byte(kWrongPasswordBase | (attemptsLeft_ & 7)));
    toIdle();
    return;
  }
  grantAccess();
  if (pending_ == 0x46) toIdle();
}

void PagerModel::grantAccess() {
  send(status::kAccessGranted);
  if (pending_ == 0x46) {
    sendCodeplug();
    return;
  }
  state_ = State::Block;
}

void PagerModel::sendCodeplug() {
  std::vector<Byte> block = image_;
  if (badChecksumReads_ > 0) {
    --badChecksumReads_;
    block.back() = Byte(block.back() + 1);
  }
  ++record_.reads;
  record_.lastBlockRate = bitRate_;
  sendBytes(block);
}

void PagerModel::onBlockComplete(Byte checksum) {
  if (config_.echoChecksum) send(checksum);
  const bool refused = refusedBlocks_ > 0;
  if (refused) --refusedBlocks_;
  if (refused || checksum != sum8(received_)) {
    send(status::kRefused);
    toIdle();
    if (pending_ != 0x00) swapAfterProgramming(*lastReceived_);
    return;
  }
  send(status::kAck);
  if (pending_ == 0x00) {
    ++record_.clockSets;
    record_.clockAddress = frameAddress_;
    std::copy_n(received_.begin(), std::min<std::size_t>(5, received_.size()), record_.clockBytes.begin());
    send(status::kAck, kClockStoreTime);
    toIdle();
    swapAfterProgramming(*lastReceived_);
    return;
  } else {
    image_ = received_;
    image_.resize(blockLength(config_.pagerType), 0xFF);
    if (sum8(image_) != 0xFF) makeSumFF(image_);
    unprogrammed_ = false;
    ++record_.programs;
    record_.lastBlockRate = bitRate_;
    send(config_.completionByte, config_.storeTime);
  }
  toIdle();
}

void PagerModel::swapAfterProgramming(Millis now) {
  if (config_.swapTime.count() <= 0) return;
  absentUntil_ = now + config_.swapTime;
  serialNumber_ = nextInventoryNumber(serialNumber_);  // the digits at the end count up
  PagerConfig next = config_;
  next.serialNumber = serialNumber_;
  image_ = config_.image.empty() ? generatedImage(next) : config_.image;
  image_.resize(blockLength(config_.pagerType), 0xFF);
  unprogrammed_ = config_.unprogrammed;
  refusedBlocks_ = 0;
}

}  // namespace kpps::sim
