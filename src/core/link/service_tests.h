#pragma once
// Service mode's pager side: the test commands of the test page with their
// replies, the key names of the key test, and the special receive modes.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "link/command_frame.h"

namespace kpps {

class PagerLink;

struct ServiceTest {
  std::string_view name;     // the command-line name
  std::string_view caption;  // the radio button of the test page
  Byte command;
  int replyClass;
};

// In the order of the test page's radio buttons.
inline constexpr std::array<ServiceTest, 12> kServiceTests = {{
    {"exit", "Exit Test Mode", 0, 0},
    {"annunciator", "Annunciator Test", 3, 3},
    {"ram-pattern", "RAM Test Pattern", 4, 4},
    {"key", "Key Test", 6, 6},
    {"vibrator-off", "Vibrator Off", 7, 7},
    {"vibrator-on", "Vibrator On", 8, 8},
    {"alert-off", "Alert Off", 9, 9},
    {"alert-on", "Alert On", 10, 10},
    {"backlight-off", "Backlight Off", 11, 11},
    {"backlight-on", "Backlight On", 12, 12},
    {"ram-test", "Enable RAM Test", 18, 18},
    {"standby", "Standby Current Test", 20, 20},
}};

struct Annunciator {
  std::string_view caption;
  Byte code;
};
inline constexpr std::array<Annunciator, 10> kAnnunciators = {{
    {"ALL ON", 255},
    {"ALARM OFF", 96},
    {"ALARM ON", 97},
    {"SPEAKER OFF", 98},
    {"SPEAKER ON", 99},
    {"ON OFF", 100},
    {"ON ON", 101},
    {"AUTO-ON OFF", 102},
    {"AUTO-ON ON", 103},
    {"EXIT", 104},
}};

struct ServiceMode {
  std::string_view name;  // the command-line name
  int operation;          // the test-mode operation code
};
inline constexpr std::array<ServiceMode, 3> kServiceModes = {{
    {"quick-page", kOpQuickPage},
    {"keep-good", kOpKeepGoodMessages},
    {"chirp", kOpChirp},
}};

const ServiceTest* serviceTestNamed(std::string_view name);
const ServiceMode* serviceModeNamed(std::string_view name);

// The key test's name of a key byte, 13 characters ("LEFT KEY     ").
std::string keyName(Byte keyByte);

// Whether the test leaves test mode (the window then shows the Main page).
bool leavesTestMode(const ServiceTest& test);

struct ServiceTestResult {
  int code = 0;        // 0 or a negative result code
  std::string result;  // "Data Result": the key name or the RAM pattern; empty for the others
};

// Runs one test command on a pager in test mode. The annunciator test sends
// `annunciatorItem` after the pager's "." reply. A key or RAM reply without
// its second byte fails with -16.
ServiceTestResult runServiceTest(PagerLink& link, const ServiceTest& test, Byte annunciatorItem = 255);

// Switches a receive mode: 0 and the information code to show (-60, -61,
// -67), or the negative code of the failure.
int switchServiceMode(PagerLink& link, const ServiceMode& mode, int& informationCode);

}  // namespace kpps
