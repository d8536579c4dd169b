#pragma once
// The pager side of the programming link as a byte-driven state machine,
// without threads or devices: fed each byte the programmer sends, it answers
// with the bytes the pager sends back. The pseudo-terminal pager and the
// in-process line of the tests both drive it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "link/serial_line.h"

namespace kpps::sim {

struct PagerConfig {
  int pagerType = 152;
  std::string firmwareVersion = " R0812";  // six characters of the identity record
  std::string serialNumber = "KS00012345";
  int memorySizeKB = 32;
  std::string password;          // empty: the pager is not protected
  int passwordAttempts = 7;      // attempts left before a wrong password
  std::vector<Byte> image;       // the pager's codeplug; empty: the factory codeplug of its type
  bool unprogrammed = false;

  // Faults.
  bool noAnswer = false;           // never answers anything
  long silenceAfter = -1;          // stops sending after this many bytes (-1 never)
  bool garbageAnswer = false;      // answers the handshake with a byte that is no type code
  int badChecksumReads = 0;        // this many block reads carry a wrong checksum
  int refusedBlocks = 0;           // this many programmed blocks are refused (0x15)
  char statusOverride = 0;         // 'B', 'D' or 'U' as the status byte of every frame
  bool echoChecksum = false;       // echoes the checksum byte after a block before answering it
  Byte completionByte = 0x06;      // sent once a programmed block is stored
  long hangUpAfter = -1;           // the line hangs up after this many bytes sent (-1 never)

  // Test mode.
  bool refuseTestMode = false;     // answers the test-mode entry 0x15 instead of "."
  int refusedMode = 0;             // this mode operation (257, 260, 261, 264) is answered 0x15
  Byte keyByte = 0;                // the key byte of the key test (0: no key pressed)
  Byte ramPattern = 'A';           // the pattern byte of the RAM test
  int droppedClosingEchoes = 0;    // this many closing bytes of test commands are not echoed

  Millis storeTime{2000};          // time to store a programmed block
  // A production line: after each programmed pager (clock set or block
  // refused) the pager is taken out for this long and the next one, with
  // the next serial number, is seated. 0: the same pager stays.
  Millis swapTime{0};
  Millis idleReset{1500};          // silence after which the pager waits for a handshake again
};

// One byte the pager sends, at the bit rate it is running at, after a pause.
struct PagerOutput {
  Byte value;
  unsigned bitRate;
  Millis delayBefore{0};
};

// What the programmer did to the pager, for tests and the log.
struct PagerRecord {
  int handshakes = 0;
  int reads = 0;                       // codeplug blocks sent
  int programs = 0;                    // codeplug blocks stored
  int clockSets = 0;
  std::uint16_t clockAddress = 0;
  std::array<Byte, 5> clockBytes{};
  std::vector<Byte> lastPasswordBytes;  // as received
  bool passwordBeforeAccess = false;    // the last access byte followed ten password bytes
  unsigned lastBlockRate = 0;           // bit rate of the last codeplug block sent or received
  std::vector<std::uint16_t> frames;    // operation and sub-operation of each frame
  int testEntries = 0;                  // test-mode entries answered "."
  unsigned testModeRate = 0;            // bit rate of the last test-mode entry
  struct TestCommand {
    Byte command;
    Byte closing;
    unsigned bitRate;
  };
  std::vector<TestCommand> testCommands;  // each test command with its closing byte
};

class PagerModel {
 public:
  explicit PagerModel(PagerConfig config);

  const std::string& serialNumber() const { return serialNumber_; }

  // The bytes the pager sends in answer to one byte received at `now`.
  std::vector<PagerOutput> receive(Byte value, Millis now);

  // Time passes without a byte the pager hears: after `idleReset` in the
  // middle of an exchange it waits for a handshake again at 4800 bit/s.
  void tick(Millis now);

  // The bit rate the pager listens at.
  unsigned bitRate() const { return bitRate_; }
  // Whether a byte arriving at `lineRate` is heard: at the rate the pager
  // listens at, and in test mode also a handshake at 4800 bit/s.
  bool hears(unsigned lineRate, Byte value) const;
  bool inTestMode() const { return state_ == State::TestCommand || state_ == State::TestClosing; }

  const std::vector<Byte>& image() const { return image_; }
  const PagerRecord& record() const { return record_; }
  const PagerConfig& config() const { return config_; }
  bool unprogrammed() const { return unprogrammed_; }
  // The line hung up (`hangUpAfter`): nothing more is heard or sent.
  bool hungUp() const { return hungUp_; }

  // The factory codeplug of the configured type (default settings, serial
  // number and password; see default_codeplug.h), its bytes adding up to 0xFF.
  static std::vector<Byte> generatedImage(const PagerConfig& config);
  static std::size_t blockLength(int pagerType);

 private:
  enum class State { Idle, Frame, Password, Block, Checksum, TestCommand, TestClosing };

  void toIdle();
  void send(Byte value, Millis delay = Millis{0});
  void sendBytes(const std::vector<Byte>& bytes);
  void onFrame();
  void afterPassword();
  void grantAccess();
  void sendCodeplug();
  void onBlockComplete(Byte checksum);
  void onModeFrame(Byte sub);
  void onTestCommand(Byte command);
  void onTestClosing(Byte closing);
  void swapAfterProgramming(Millis now);
  Byte statusByte() const;
  std::vector<Byte> identityRecord() const;

  PagerConfig config_;
  std::vector<Byte> image_;
  bool unprogrammed_;
  int attemptsLeft_;
  int badChecksumReads_;
  int refusedBlocks_;

  State state_ = State::Idle;
  unsigned bitRate_ = 4800;
  std::optional<Millis> lastReceived_;
  std::vector<Byte> frame_;
  std::vector<Byte> received_;
  std::uint16_t expected_ = 0;  // length of the block being received
  int pending_ = 0;             // operation waiting for access: 0x18 program, 0x00 clock, 0x46 read
  std::uint16_t frameAddress_ = 0;
  Byte testCommand_ = 0;        // the test command waiting for its closing byte
  int droppedClosingEchoes_;
  long sent_ = 0;
  std::string serialNumber_;
  std::optional<Millis> absentUntil_;  // no pager in the fixture until then
  bool hungUp_ = false;
  std::vector<PagerOutput> out_;
  PagerRecord record_;
};

}  // namespace kpps::sim
