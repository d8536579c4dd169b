#pragma once
// The checks between the verification read and the program conversation.
//
// Entry point for the program operation:
//
//   int runProgrammingChecks(Codeplug& codeplug, const ProgrammingInputs& pager, Operator& op);
//
// Call it after the verification read has filled codeplug.pagerReadImage
// (and after the memory size and serial number dialog of an unprogrammed
// pager), with what the handshake and the identity record told. It runs, in
// this order: the prompt language and canned-message confirmations (-63,
// -75), the firmware capabilities (-78 2400 bit/s, -79 ZIF receiver), the
// type compatibility (-118), takes the pager's synthesiser type, band combo
// and serial number, the synthesiser search with the pager's synthesiser
// type (-36), the frequency range with the serial number of the
// verification read (-104), the comparisons with the pager's own settings
// (-104, -56) and the encoding for the identified pager. Result:
//  Result::Ok       the image is encoded for the pager: send it;
//  Result::Stopped  stopped, nothing to send; any message has been shown (a
//        No to a confirmation, -78, -79, -118, or the encoder refused the types);
//  -36, -104  stopped; the message has been shown;
//  -56   stopped; the caller shows the message.
// Answers Yes to -63 or -75 change the store for good (prompts reset to
// English, canned range set to the edition's default).
//
// Before it, the verification read's own checks: showUnrecognisedType for a
// read that ended in -15, and checkPagerVersion (version_checks.h), whose 1
// the operation turns into -93.
#include <string>

#include "codeplug/codeplug.h"
#include "codeplug/pager_types.h"
#include "codec/pager_values.h"
#include "app/operator.h"

namespace kpps {

// The identity text of the ZIF receiver.
inline constexpr std::string_view kZifReceiverText = "    ZIF    ";

// What the pager told in this operation, as plain values.
struct ProgrammingInputs {
  int identifiedType = kNoPagerType;  // type of the identify conversation
  bool pagerUnprogrammed = false;     // the pager reported no valid codeplug
  int pagerIdeoClass = 0;             // ideographic class of the pager's identity
  std::string receiverText;           // receiver text of the identity
  FirmwareFlags firmware;             // of the identity's version text
};

int runProgrammingChecks(Codeplug& codeplug, const ProgrammingInputs& pager, Operator& op);

// The verification read ended in -15: shows -15 when the pager type is 255
// or the firmware is not of the R0103 family. True when it was shown.
bool showUnrecognisedType(int verifyResult, int pagerType, bool r0103, Operator& op);

// The steps of runProgrammingChecks, each Result::Ok to go on or the stop
// result above.
int checkPromptLanguage(Codeplug& codeplug, int pagerIdeoClass, Operator& op);
int checkCannedMessages(Codeplug& codeplug, int pagerType, Operator& op);
int checkFirmwareCapabilities(const SettingsStore& store, const ProgrammingInputs& pager, Operator& op);
// The pager's synthesiser type and band combo into the store, its serial
// number into the image.
void takePagerValues(Codeplug& codeplug, const PagerValues& values);
// Band split, dual frequency, narrow band and model code against the
// pager's; may take the pager's model code (and blank the codes it lacks).
int runProgrammingComparisons(Codeplug& codeplug, const PagerValues& values, int identifiedType, Operator& op);

}  // namespace kpps
