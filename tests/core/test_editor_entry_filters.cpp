/*
 * Checks the key filters of the editor's text fields without any window. applyKey takes a control
 * name, a FilterContext, the field's text and cursor, and one key, and returns the new text and
 * cursor. filterKey reports whether one key is accepted and whether it marks the download password
 * edited. FilterContext::from builds the context from a settings store.
 */
#include <gtest/gtest.h>

#include "editor/entry_filters.h"

namespace kpps {
namespace {

// Keys as a string: '\b' Backspace, '\x7f' Delete, '\x1b' Escape, other
// characters typed.
Key keyOf(char c) {
  switch (c) {
    case '\b':
      return {Key::Kind::Backspace, 0};
    case '\x7f':
      return {Key::Kind::Delete, 0};
    case '\x1b':
      return {Key::Kind::Escape, 0};
    default:
      return Key::character(c);
  }
}

// One typing scenario: the control's name picks the filter, before and cursor give the field's
// starting state, and the keys are fed one by one.
struct TypingCase {
  const char* name;
  const char* control;
  FilterContext context;
  const char* before;
  std::size_t cursor;
  const char* keys;
  const char* after;
};

// FilterContext's four values are given in order; plain() turns all options off, with the pager
// type 145 unless given.
FilterContext plain(int type = 145) { return {type, 0, false, false}; }
// The third value on lets H into function fields, as the H cases show.
FilterContext homeId() { return {145, 0, true, false}; }
FilterContext ideographic(int type) { return {type, 1, false, false}; }

TEST(EditorEntryFilters, TypingIntoFields) {
  // Function fields overtype in upper case and ignore Backspace, Delete and Escape, so 'tnx' from
  // cursor 0 gives TNXA, and a key past the fourth letter is dropped. Flag and priority fields
  // take only Y and N, four at most: 'ynayyy' loses the a and the last y. Prompts refuse ( ) + : ;
  // = except on type 35 and with the fourth context value set, and type 32 refuses its own set,
  // including *.
  const TypingCase cases[] = {
      {"digits only in a code", "ed_code01", plain(), "", 0, "12a4", "124"},
      {"code length seven", "ed_code16", plain(), "", 0, "123456789", "1234567"},
      {"backspace passes in a code", "ed_code01", plain(), "124", 3, "\b", "12"},
      {"function ignores backspace", "ed_function01", plain(), "AAAA", 2, "\b", "AAAA"},
      {"function ignores delete", "ed_function01", plain(), "AAAA", 0, "\x7f", "AAAA"},
      {"function ignores escape", "ed_function01", plain(), "AAAA", 0, "\x1b", "AAAA"},
      {"function overtypes upper case", "ed_function01", plain(), "AAAA", 0, "tnx", "TNXA"},
      {"function holds four letters", "ed_function01", plain(), "AAAA", 3, "tn", "AAAT"},
      {"function rejects other letters", "ed_function01", plain(), "AAAA", 0, "bzi", "AAAA"},
      {"H without home ID support", "ed_function01", plain(), "AAAA", 0, "h", "AAAA"},
      {"H with home ID support", "ed_function01", homeId(), "AAAA", 0, "h", "HAAA"},
      {"I in an ideographic edition", "ed_function05", ideographic(145), "AAAA", 0, "ih", "IAAA"},
      {"code 2 of type 35 takes I and X", "ed_function02", ideographic(35), "AAAA", 0, "aix", "IXAA"},
      {"code 2 unrestricted elsewhere", "ed_function02", ideographic(145), "AAAA", 0, "z", "ZAAA"},
      {"flag columns overtype Y and N", "ed_onOffDuty01", plain(), "NNNN", 0, "y\bq", "YNNN"},
      {"priority upper case, four at most", "ed_priority01", plain(), "", 0, "ynayyy", "YNYY"},
      {"history like priority", "ed_history08", plain(), "", 0, "nY", "NY"},
      {"key selector digits and point", "ed_Decryptkey03B", plain(), "", 0, "a5.1", "5."},
      {"hex end character", "ed_endMsgChar", plain(), "", 0, "7fg", "7F"},
      {"canned range", "ed_startCannedMsg", plain(), "", 0, "3g3.21", "33.2"},
      {"user password digits 0-3", "ed_cpwFc_Password", plain(), "", 0, "01245", "012"},
      {"ota password letters digits space", "ed_otaPassword", plain(), "", 0, "ab-1 c", "AB1 C"},
      {"timeout hours two digits", "ed_cpwFc_Pswd_Timeout_h", plain(), "", 0, "123", "12"},
      {"prompt refuses ( ) + : ; =", "ed_powerUpPrompt", plain(), "", 0, "(a+b:c;d=e)", "ABCDE"},
      {"prompt of type 32", "ed_source12Prompt", plain(32), "", 0, "a(#*\"\\`;", "A#\"\\`"},
      {"prompt of type 35 unrestricted", "ed_INPUT_PASSWORD_PROMPT", plain(35), "", 0, "(a)", "(A)"},
      {"ideographic prompts unrestricted", "ed_sourcePrompt", {145, 1, false, true}, "", 0, "(=)", "(=)"},
      {"long alert period digits", "cs_Long_Alert_Period_m", plain(), "", 0, "4x5", "45"},
      {"serial number upper case", "ed_serialNumber", plain(), "", 0, "ab-1", "AB-1"},
      {"control without a filter", "ed_somethingElse", plain(), "", 0, "a(", "a("},
  };
  for (const TypingCase& c : cases) {
    FieldText field{c.before, c.cursor};
    // Each key is applied to the field returned for the key before, so the cursor advances and
    // later keys see the earlier result.
    for (const char* k = c.keys; *k; ++k) field = applyKey(c.control, c.context, field, keyOf(*k));
    EXPECT_EQ(field.text, c.after) << c.name;
  }
}

// Only a letter typed into the download password marks it edited. The OTA password does not, and a
// '-' is refused in the download password.
TEST(EditorEntryFilters, DownloadPasswordTypingMarksItEdited) {
  EXPECT_TRUE(filterKey("ed_downloadPassword", plain(), "", Key::character('a')).marksPasswordEdited);
  EXPECT_FALSE(filterKey("ed_otaPassword", plain(), "", Key::character('a')).marksPasswordEdited);
  EXPECT_FALSE(filterKey("ed_downloadPassword", plain(), "", Key::character('-')).accepted);
}

// FilterContext::from reads supporthomeid, so whether H is accepted depends on the store when the
// context is built; the test rebuilds the context after the change.
TEST(EditorEntryFilters, ContextFollowsTheStore) {
  SettingsStore store;
  store.set(Setting::pagerType, 177);
  store.set(Setting::supporthomeid, 1);
  const FilterContext context = FilterContext::from(store);
  EXPECT_TRUE(filterKey("ed_function01", context, "AAAA", Key::character('H')).accepted);
  store.set(Setting::supporthomeid, 0);
  EXPECT_FALSE(filterKey("ed_function01", FilterContext::from(store), "AAAA", Key::character('H')).accepted);
}

}  // namespace
}  // namespace kpps
