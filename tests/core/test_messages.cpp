/*
 * Checks the text, caption and icon that messageFor gives each result code, including the values
 * it inserts from MessageArgs. Also checks the shared caption and icon of confirmationFor, how a
 * known reason is appended after a message's text, and how oneLine folds a multi-line message into
 * a single line. Each table runs its cases under SCOPED_TRACE, so a failure names its code.
 */
#include <gtest/gtest.h>

#include "app/messages.h"

namespace kpps {
namespace {

// Builds arguments that carry only the attempts left, for the wrong password message.
MessageArgs attempts(int left) {
  MessageArgs args;
  args.attemptsLeft = left;
  return args;
}

TEST(Messages, TextCaptionAndIcon) {
  MessageArgs range;
  range.lowerMHz = 148.0;
  // The upper limit has five decimals, so the expected text shows it rounded to four: 174.12346
  // becomes 174.1235, while 148.0 is padded to 148.0000.
  range.upperMHz = 174.12346;
  MessageArgs fileVersion;
  fileVersion.versionText = "R081300";
  MessageArgs pagerVersion;
  // The -93 case expects this to come out as "08.13.00", each part padded to two digits.
  pagerVersion.versionText = layoutVersionText(8, 13, 0);
  MessageArgs partial;
  partial.reason = "The pager may hold a partial codeplug; program it again.";

  struct Case {
    int code;
    MessageArgs args;
    const char* caption;
    MessageIcon icon;
    const char* text;
  };
  // The attempts count is padded to two places, so 3 shows as " 3" after "You have " and 12 fills
  // both places. With 8 attempts left the count line is left out and only the first line remains.
  const Case cases[] = {
      {-30, {}, "ERROR", MessageIcon::Error, "ERROR: Invalid archive file.\n"},
      {-22, {}, "WARNING", MessageIcon::Warning, "Pager is unprogrammed."},
      {-60, {}, "INFORMATION", MessageIcon::Information, "Pager is in Quick Page Mode."},
      {-17, {}, "INFORMATION", MessageIcon::Information, "Cancel key is pressed. Abort"},
      {-54, {}, "WARNING", MessageIcon::Warning,
       "Warning: You have selected Reminder Alert Interval\n greater than Reminder Alert Timeout.\n"
       "The pager will never give a reminder alert in this case.\n"},
      // Unlisted codes: "What is this?", caption by the code's kind.
      {0, {}, "ERROR", MessageIcon::Error, "What is this?"},
      {5, {}, "ERROR", MessageIcon::Error, "What is this?"},
      {-40, {}, "ERROR", MessageIcon::Error, "What is this?"},
      {-37, {}, "WARNING", MessageIcon::Warning, "What is this?"},
      // Inserted values.
      {-1, attempts(3), "ERROR", MessageIcon::Error,
       "WARNING : Wrong Password.\nYou have  3 times left."},
      {-1, attempts(12), "ERROR", MessageIcon::Error,
       "WARNING : Wrong Password.\nYou have 12 times left."},
      {-1, attempts(8), "ERROR", MessageIcon::Error, "WARNING : Wrong Password.\n"},
      {-104, range, "WARNING", MessageIcon::Warning,
       "WARNING: Valid range is 148.0000 to 174.1235 MHz\n"
       "Frequency entered is not in the range of the receiver."},
      {-107, fileVersion, "ERROR", MessageIcon::Error,
       "The File was created by newer PPS then you.\nCodeplug Version : R081300\n"
       "Please update your PPS software.\n"},
      {-141, partial, "WARNING", MessageIcon::Warning,
       "The pager operation was cancelled.\nThe pager may hold a partial codeplug; program it again.\n"},
      {-93, pagerVersion, "ERROR", MessageIcon::Error,
       "This pager has been programmed with a later PPS version. \n08.13.00\n"
       "It cannot be read by this PPS.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const MessageText m = messageFor(c.code, c.args);
    EXPECT_EQ(m.caption, c.caption);
    EXPECT_EQ(m.icon, c.icon);
    EXPECT_EQ(m.text, c.text);
  }
}

// A code without a confirmation text, such as -30, still gets "What is this?" under the shared
// caption and icon.
TEST(Messages, Confirmations) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {-37,
       "You have entered more than 2 frames.\nThis will reduce the battery life of the pager.\n\n"
       "Press YES key to continue program pager."},
      {-16, "Pager is not responding.\nPress Yes key to retry,"},
      {-95, "Warning: You are about to reset all selections to defaults.\nPress Yes key to confirm."},
      {-30, "What is this?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const MessageText m = confirmationFor(c.code);
    EXPECT_EQ(m.caption, "** WARNING **\n");
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.text, c.text);
  }
}

// A message that knows why says so after its own text.
TEST(Messages, TheReasonFollowsTheText) {
  MessageArgs args;
  args.reason = "gap at 0x0050";
  // The reason follows on its own line after the message's trailing newline and ends with a
  // newline of its own.
  EXPECT_EQ(messageFor(Result::InvalidArchive, args).text, "ERROR: Invalid archive file.\ngap at 0x0050\n");
  args.reason = "The pager refused the written block.";
  EXPECT_EQ(messageFor(Result::BlockRefused, args).text, "Bad checksum.\nThe pager refused the written block.\n");
}

TEST(Messages, OneLine) {
  // Trailing whitespace is trimmed. A line break, with any spaces or further breaks around it,
  // becomes one space, so "!!\n\nConnect" gives "!! Connect". Double spaces inside a line, as in
  // "16.  You", stay as they are.
  EXPECT_EQ(oneLine("ERROR: Invalid archive file.\n"), "ERROR: Invalid archive file.");
  EXPECT_EQ(oneLine("Can not program. (read) !!\n\nConnect the pager"),
            "Can not program. (read) !! Connect the pager");
  EXPECT_EQ(oneLine("Interval\n greater"), "Interval greater");
  EXPECT_EQ(oneLine("set  \nto 'Group'  "), "set to 'Group'");
  EXPECT_EQ(oneLine("0 - 16.  You"), "0 - 16.  You");
}

}  // namespace
}  // namespace kpps
