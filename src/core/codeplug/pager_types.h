#pragma once
// The pager type codes, their codeplug layouts and image sizes, and the named
// type sets every rule tests against. One table of data; every rule that
// depends on the pager type asks it instead of listing codes again, so a new
// pager model is a row here.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kpps {

// Codeplug layouts A to H.
enum class Layout { A, B, C, D, E, F, G, H };

constexpr int kNoPagerType = 255;  // pagerType when no codeplug is present

// Membership of a pager type in the named sets the rules ask. A new pager
// model is a row of the table; a new rule is a set here and a column there.
enum TypeSet : std::uint64_t {
  kProgrammable = 1ULL << 0,                // read and programmed by the newer conversation
  kIdentify = 1ULL << 1,                    // accepted by the identify conversation
  kRateSwitch = 1ULL << 2,                  // switch to the configured bit rate after the handshake
  kBlock4096 = 1ULL << 3,                   // codeplug block of 4096 bytes
  kBlock2048 = 1ULL << 4,                   // codeplug block of 2048 bytes
  kDualFrequency = 1ULL << 5,               // a second frequency is encoded
  kExtended = 1ULL << 6,                    // extended checks
  kEnhanced = 1ULL << 7,                    // enhanced service screen and checks
  kLegacy = 1ULL << 8,                      // 768-byte legacy image (types 32-35, 204)
  // Rules of the pages, the codec, the files and the window.
  kNewestModel = 1ULL << 9,                 // the newest models: the window's "newest model" mark
  kKeepsPortOpen = 1ULL << 10,              // the memory size dialog keeps the port open while it asks
  kConvertible = 1ULL << 11,                // a codeplug conversion target can be chosen (Tools menu)
  kUnpartitioned = 1ULL << 12,              // no personal/maildrop memory partition to choose
  kOlder = 1ULL << 13,                      // the older Code page rules (layouts A to C)
  kSixCodes = 1ULL << 14,                   // codes 5 and 6 of the older layouts
  kDecoderBlockWithImage = 1ULL << 15,      // the decoder code block is read again with the image
  kEncodedForBackup = 1ULL << 16,           // encoded before "~writeBeforeCP.bak" is written
  kNoBackupBeforeProgramming = 1ULL << 17,  // no "~writeBeforeCP.bak" before programming
  kOlderProgramming = 1ULL << 18,           // programmed through layouts D to F, also from a layout H image
  kVersion9 = 1ULL << 19,                   // may carry a major version 9 codeplug
  kTypeBlockB = 1ULL << 20,                 // the 50-byte type block has body B (else body A)
  kCompared = 1ULL << 21,                   // a programmed pager's own settings are compared before a write
  kSizedFile = 1ULL << 22,                  // a file holds exactly the image and goes into the CodeplugImage
  kFirmwareLineR0805 = 1ULL << 23,          // patched by R0805-R0811; prompt index ends at 125
  kFirmwareLineR0812 = 1ULL << 24,          // patched by R0812 and R0813; prompt index ends at 132
  kNewVhfBandB = 1ULL << 25,                // band 2 is the wide one from kNewVhfBandBSerial on
  kBuiltInPrompts = 1ULL << 26,             // default prompts may be the pager's built-in ones
  kSecondPrintTexts = 1ULL << 27,           // the second set of print prompt texts
  kSingleFrequencyMenu = 1ULL << 28,        // bits 6-7 of 0x0eb cleared (no dual-frequency menu)
  kAlwaysSecure = 1ULL << 29,               // SupportSecure whatever the image says
  kSecureFromImage = 1ULL << 30,            // SupportSecure from bits 3-4 of 0x084
  kImageForOlderPager = 1ULL << 31,         // an image a pager identified as programmable D to F accepts
  kImageForNewestPager = 1ULL << 32,        // an image a pager identified as a newest model accepts
  kTypeByteWritten = 1ULL << 33,            // the older encoder writes the type byte back into the header
  kDecoderLimits = 1ULL << 34,              // Features: decoder error limits and the SC retry
  kAutoBacklight = 1ULL << 35,              // Features: paging auto backlight, its mode, auto display
  kBacklightStates = 1ULL << 36,            // Features: the auto backlight lists follow "Auto Backlight"
  kAutoOnOffWithConverter = 1ULL << 37,     // private time survives "Allow Off" No while the converter is on
  kDisplayExtras = 1ULL << 38,              // More Features: default zoom, time format, turn on, duty source
  kFirstModel = 1ULL << 39,                 // the first model: its contrast list and LCD control, no end-of-message character, Set Time & Alarm kept as Set Time
  kKoreanEdition = 1ULL << 40,              // Korean start-up texts, no canned messages, zoom only with memory retention
  kReminderAlerts = 1ULL << 41,             // Alert: "30 sec" alerts, the reminder duration and default alert lists, chirp reminders chirp by default
};

struct PagerTypeInfo {
  int type;
  Layout layout;
  std::size_t imageSize;  // meaningful bytes of the codeplug image
  std::uint64_t sets;     // TypeSet bits
  int pairedType;         // model variant with identical protocol, 0 if none
};

// The entry for a pager type code, or nullptr for a code outside every layout.
const PagerTypeInfo* pagerTypeInfo(int type);

std::optional<Layout> layoutOf(int type);
char layoutLetter(Layout layout);

// Meaningful image bytes for the type; 0 for an unknown type.
std::size_t imageSizeOf(int type);

bool inTypeSet(int type, TypeSet set);

// Layouts D to H: loaded from files, offered the newer Code page lists.
bool hasNewerLayout(int type);
// Layouts B and C: the middle prompt layout ("family 2"), the alert-duration
// bit of 0x07d and the 0x0b9 tone byte.
bool hasLayoutBOrC(int type);

// Every pager type code of the table, in ascending order.
std::size_t pagerTypeCount();
const PagerTypeInfo& pagerTypeAt(std::size_t index);

}  // namespace kpps
