#pragma once
// The hardware-tuned values of the service window's adjust page: text and
// icon contrast, the clock's second adjustment and, on the enhanced types,
// the LCD adjust value. They are edited on a copy held here; the codeplug
// takes them only when a program with them succeeds.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/codeplug.h"

namespace kpps {

// The items of the second adjust list, by index.
inline constexpr std::array<std::string_view, 17> kSecondAdjustItems = {
    "0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8"};

inline constexpr int kTextContrastMax = 15;
inline constexpr int kIconContrastMax = 3;
inline constexpr int kLcdAdjustMax = 16;
// The hidden second LCD value always lies this far above the first.
inline constexpr int kLcdAdjustSpan = 15;

// The values as the page's fields hold them. Texts are kept as typed; an
// empty text counts as 0.
struct AdjustValues {
  int secondAdjust = 0;      // index into kSecondAdjustItems
  std::string contrast;      // decimal text
  std::string iconContrast;  // decimal text
  int lcdAdjust1 = 0;        // enhanced types only
  int lcdAdjust2() const { return lcdAdjust1 + kLcdAdjustSpan; }
  friend bool operator==(const AdjustValues&, const AdjustValues&) = default;
};

// The fields a check can send the focus back to.
enum class AdjustField { Contrast, IconContrast, LcdAdjust };

struct AdjustFailure {
  AdjustField field;
  int code;  // -109, -108 or -130
};

// Whether the pager type shows the 0-16 LCD adjust field instead of the
// 0-15 text contrast.
bool usesLcdAdjust(int pagerType);

// The decimal value of a field's text; empty counts as 0.
int adjustNumber(std::string_view text);

class ServiceAdjust {
 public:
  // Takes the values of the codeplug's settings.
  explicit ServiceAdjust(const Codeplug& codeplug);

  bool lcdAdjust() const { return lcd_; }
  const AdjustValues& values() const { return values_; }
  AdjustValues& values() { return values_; }

  // Entering the adjust page keeps the values; leaving it without a
  // program gives them back.
  void takeBackup() { backup_ = values_; }
  void restoreBackup() { values_ = backup_; }

  // Every range the values break, in the order of the page's fields. The
  // values stay as they are; only the program step refuses them.
  std::vector<AdjustFailure> check() const;

  // -1 before the first check, then 0 when the last check passed, otherwise
  // the code of its first failure.
  int errorState() const { return errorState_; }
  // Checks and records the outcome in errorState().
  std::vector<AdjustFailure> storeAndCheck();
  void resetErrorState() { errorState_ = -1; }

 private:
  bool lcd_;
  AdjustValues values_;
  AdjustValues backup_;
  int errorState_ = -1;
};

// Writes the values into the settings the encoder reads. The LCD values
// only for the enhanced types.
void applyAdjustValues(SettingsStore& store, const AdjustValues& values, bool lcdAdjust);

// F2 of the adjust page: puts the values into the codeplug, marks the
// contrast as edited and runs `program` (the program operation over that
// codeplug). When it returns Result::Ok the values stay; otherwise the
// settings and image go back to what they were, so that a failed program
// changes nothing the editor holds. The contrast mark is cleared either way.
// Values out of range are refused before anything is sent (their code).
int programAdjustValues(Codeplug& codeplug, const ServiceAdjust& adjust, const std::function<int()>& program);

}  // namespace kpps
