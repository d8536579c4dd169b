#pragma once
// The fixed waits of the pager conversations. The defaults are the lengths
// the pager expects; only tests and the benchmark of a simulated pager
// shorten the long ones.
#include "link/serial_line.h"

namespace kpps {

struct LinkTimings {
  Millis handshakeSettle{100};        // after the purge, before the rate command
  Millis handshakeWindow{500};        // answer must come within this
  Millis pollSpacingWithReopen{100};  // between handshake polls
  Millis pollSpacingPlain{200};
  Millis testModeAnswer{500};         // before reading a test-mode answer
  Millis olderTestModeAnswer{100};    // older conversation: 256, and 177-180
  Millis olderTestModeAnswerShort{10};
  Millis accessWait{10};              // before reading the access byte
  Millis lockStatusWait{10};          // after reading the lock status
  Millis unprogrammedDiscardWait{200};
  Millis passwordSettle{1000};        // after the operator typed the password
  Millis afterIdentify{100};          // between identify and verification read
  Millis clockCompletion{50};         // step 13 after the clock bytes
  Millis storeCompletion2048{8500};   // step 13: the pager writes its memory
  Millis storeCompletion4096{21000};
  // Step 13 normally takes the completion byte as soon as the pager sends
  // it, the store time being its deadline; with this set it waits out the
  // whole store time first, for a pager that needs the quiet line.
  bool fullStorageWait = false;
  Millis beforeClock2048{500};
  Millis beforeClock4096{100};
  // A pager left in the middle of an exchange gives it up after this much
  // silence and waits for a handshake again.
  Millis pagerIdle{2000};
};

}  // namespace kpps
