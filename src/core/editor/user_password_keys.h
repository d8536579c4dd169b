#pragma once
// The user password of the backlight pagers: a sequence of two to eight
// presses of the pager's arrow keys, held as one digit per key ("0" left,
// "1" right, "2" up, "3" down). Here are its display form, its packed form
// in the codeplug, the composing rules of the key-sequence dialog and the
// longest timeout after which the pager asks for it again.
#include <string>
#include <string_view>

namespace kpps {

enum class PagerKey { Left = 0, Right = 1, Up = 2, Down = 3 };

constexpr int kMinUserPasswordKeys = 2;
constexpr int kMaxUserPasswordKeys = 8;
constexpr int kMaxUserPasswordTimeout = 43200;  // seconds: 12 hours

// "L. R. U. D. ": each key digit by its key name with a point and a space;
// any other character is skipped.
std::string userPasswordKeyNames(std::string_view digits);

// The packed form the codeplug keeps.
struct UserPasswordCode {
  int length = 0;      // keys, 2 to 8
  int lengthCode = 0;  // keys - 2: the 3-bit length code of the image
  int bits = 0;        // two bits a key, the first key in the highest pair
};
UserPasswordCode userPasswordCode(std::string_view digits);

// The sequence being composed in the dialog.
class UserPasswordKeys {
 public:
  // Starts from the current password; characters that are no key digit,
  // and keys past the eighth, are dropped.
  explicit UserPasswordKeys(std::string_view digits = {});

  // Appends the key; a press past the eighth key changes nothing.
  void press(PagerKey key);
  // Removes the last key; nothing happens on an empty sequence.
  void backspace();
  void deleteAll() { digits_.clear(); }

  // "Save" is offered from two keys on.
  bool canSave() const { return int(digits_.size()) >= kMinUserPasswordKeys; }
  const std::string& digits() const { return digits_; }
  std::string keyNames() const { return userPasswordKeyNames(digits_); }

 private:
  std::string digits_;
};

}  // namespace kpps
