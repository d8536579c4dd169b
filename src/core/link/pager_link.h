#pragma once
// The pager operations: read the codeplug, program it (with the verification
// read before and the clock setting after), and the test modes of service
// mode, each run by a driver that offers the operator a retry when the pager
// does not answer. Runs on whatever thread calls it; it reports through the
// Operator only.
#include <filesystem>
#include <string>
#include <vector>

#include "codeplug/codeplug.h"
#include "checks/programming_checks.h"
#include "link/conversation.h"
#include "link/link_timings.h"
#include "link/operation_gauge.h"
#include "app/operator.h"
#include "link/serial_line.h"
#include "link/tdcomm.h"

namespace kpps {

// What a program does when the pager's own codeplug cannot be kept.
enum class WithoutBackup {
  Ask,      // the window asks "program anyway?" (No stops)
  Stop,     // the command line stops unless told beforehand
  Program,  // told beforehand: program without it, with a warning
};

struct LinkSettings {
  std::string portName;
  unsigned bitRate = 57600;  // configured rate; the pager is asked for it after the first handshake
  int parityCode = 0;
  int dataSizeCode = 3;
  int stopBitsCode = 0;
  LinkTimings timings;
  std::filesystem::path backupFolder;  // pager's own codeplug kept here before programming; empty: none
  WithoutBackup withoutBackup = WithoutBackup::Ask;
  bool fromServiceMode = false;
  std::filesystem::path legacyBackupFolder;  // folder of "~writeBeforeCP.bak"; empty: none
};

class PagerLink {
 public:
  PagerLink(SerialLine& line, Clock& clock, Operator& op, Codeplug& codeplug, LinkSettings settings);

  // Drivers: Result::Ok on success, otherwise a negative code. The program driver shows its failures; the read driver leaves them
  // to the caller (messageArgs() holds the attempts left for -1, the
  // pager's layout version for -93 and what the pager holds for -141). A
  // program that stops before the codeplug is sent never returns 0. Both
  // stop between bytes when the operator cancels (-141) and leave the line
  // quiet long enough for the pager to answer the next operation.
  int read();
  int program();

  // One test-mode conversation (256, 257, 260, 261, 264); 0 or a negative
  // code. informationCode() then holds -60, -62, -61 or -67 to show.
  int testMode(int code);

  // One service-mode test command (see test_command.h).
  int testCommand(Byte command, int replyClass, std::vector<Byte>& reply);

  // Whether a pager sits in the fixture: 0 when one answers a handshake,
  // -16 when none does, -114 when the port did not open. The pager is left
  // waiting for a frame until its idle time has passed.
  int pagerPresent();

  // The operations without the driver's retry.
  int readOperation();
  int programOperation();

  int informationCode() const { return state_.informationCode; }
  MessageArgs messageArgs() const;
  const OperationState& state() const { return state_; }
  TDComm& port() { return port_; }
  // The pager's own codeplug kept by the last program operation; empty if none.
  const std::filesystem::path& lastBackup() const { return lastBackup_; }

 private:
  Conversation conversation();
  int identify(bool forProgram);
  int readConversation(bool verify);
  void startOperation();
  int keepBackup();
  // Notes what the pager holds when `result` is a cancel.
  void noteCancel(int result);
  ProgrammingInputs programmingInputs() const;
  int runChecks();

  Codeplug& codeplug_;
  Operator& op_;
  OperationGauge gauge_;
  LinkSettings settings_;
  TDComm port_;
  Link link_;
  OperationState state_;
  std::filesystem::path lastBackup_;
  bool shown_ = false;  // the program operation showed the final message
  std::string versionText_;  // layout version of a pager block that is too new (-93)
  std::string cancelledState_;  // what the pager holds after a cancel (-141)
};

}  // namespace kpps
