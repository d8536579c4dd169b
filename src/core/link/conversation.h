#pragma once
// A pager conversation: a walk through numbered steps, each sending or
// receiving one element of the exchange, with one transition table for all
// operations. The newer conversation serves the programmable types, the
// older one the rest; the identify conversation reads the firmware version.
#include <array>
#include <optional>

#include "codeplug/codeplug.h"
#include "link/command_frame.h"
#include "link/exchange.h"
#include "link/pager_password.h"

namespace kpps {

enum class ConversationStep : int {
  Handshake = 0,
  Frame = 1,
  SendFrame = 2,
  Identity = 3,
  SerialNumber = 4,
  Status = 6,
  Password = 7,
  Access = 8,
  ReceiveCodeplug = 9,
  SendCodeplug = 10,
  Checksum = 11,
  BlockAnswer = 12,
  Completion = 13,
  Preamble = 14,
  MemorySize = 15,
  LockStatus = 16,
  Clock = 17,
};

// State that lives for one operation, across its identify, read, program
// and clock conversations.
struct OperationState {
  Byte lockStatus = 0;  // the query's answer; 0 = not yet known
  bool passwordEntered = false;
  std::array<Byte, kPagerPasswordLength> passwordBytes{};
  bool extendedIdentity = false;  // read frame "f" and the memory-size byte
  int r0103 = 255;                // 255 undetermined, else the R0103 flag
  bool verifyRead = false;        // the read fills the pager's own image
  int attemptsLeft = 0;           // told by the pager with a wrong password
  int informationCode = 0;        // left by an acknowledged test mode
  Byte testModeRate = 0;          // rate command of the pass that entered test mode; 0 = not entered

  void startOperation() {
    lockStatus = 0;
    passwordEntered = false;
    r0103 = 255;
  }
};

// The step after `step` once it returned 0, or nullopt when the
// conversation is complete. `code` is the operation in force.
std::optional<int> nextStep(int step, int code, Byte statusByte, bool restart, bool extendedIdentity);

enum class ConversationFamily { Newer, Older };

class Conversation {
 public:
  Conversation(Link& link, Codeplug& codeplug, OperationState& state, Byte configuredRateCommand)
      : link_(link), codeplug_(codeplug), state_(state), configuredRate_(configuredRateCommand) {}

  // Runs the conversation for an operation; 0 or a negative result code.
  // The port is closed at the end whatever the result.
  int run(int code, ConversationFamily family);

  // The identify conversation; `forProgram` selects the variant run before
  // programming.
  int identify(bool forProgram);

  // One handshake at 4800 bit/s and nothing more: 0 when a pager in the
  // fixture answers it, -16 when none does, -114 when the port did not open.
  int answersHandshake();

  int handshakes() const { return attempts_; }

 private:
  int runStep(int step);
  int opInForce() const;
  int openAt4800();
  int askPassword();

  int handshake();
  int buildFrame();
  int sendFrame();
  int identity(FirmwareList list);
  int status();
  int password();
  int access();
  int receiveCodeplug();
  int sendCodeplug();
  int blockAnswer();
  int completion();
  // The pager's answer once it has stored its memory, within `store`; the
  // gauge counts the seconds down meanwhile.
  bool awaitStorage(Byte& answer, Millis store);
  void waitWhileStoring(Millis wait);
  int lockStatus();
  int sendClock();

  Link& link_;
  Codeplug& codeplug_;
  OperationState& state_;
  Byte configuredRate_;

  ConversationFamily family_ = ConversationFamily::Newer;
  int code_ = 0;
  int attempts_ = 0;
  int checksumFailures_ = 0;
  bool restart_ = false;
  Byte statusByte_ = 0;
  Byte passRate_ = 0;  // rate command of this pass's handshake
  Byte blockSum_ = 0;
  int reportedType_ = kNoPagerType;
  CommandFrame frame_{};
};

}  // namespace kpps
