// The code tests every page reads, over the codes the pager type shows.
#include <gtest/gtest.h>

#include <vector>

#include "editor/code_rules.h"
#include "editor/code_tests.h"
#include "editor_test_support.h"

namespace kpps {
namespace {

// One code row to set: its number from 1 to 16, the code text, the code type and four function
// letters.
struct CodeRow {
  int n;
  const char* code;
  int type;
  const char* functions;
};

// One scenario and the answers expected from each code test. converter true sets converterMode to
// 0 before the tests run.
struct Case {
  const char* what;
  int pagerType;
  bool converter;
  std::vector<CodeRow> codes;
  bool personal, mailDrop, numeric, allNumeric, ota;
  CodeLetters letters;
};

// With no codes, allNumeric still holds. NTXN carries no OTA while NTXH does. A Mail Drop code
// counts as one at row 8 on type 177 but not at row 9. Code 5 on type 33 counts only with the
// converter on, and type 112's code 6 with IANA gives all three letter kinds.
const Case kCases[] = {
    {"no code at all", 177, false, {}, false, false, false, true, false, {}},
    {"one alphanumeric personal code", 177, false, {{1, "0001234", kIndividual, "AAAA"}},
     true, false, false, false, true, {true, false, false}},
    {"a numeric code; blank codes with other letters do not count", 177, false, {{1, "0001234", kGroup, "NNNN"}},
     true, false, true, true, false, {false, true, false}},
    {"tone, numeric and inactive sources carry no OTA", 177, false, {{2, "0000077", kIndividual, "NTXN"}},
     true, false, true, false, false, {false, true, false}},
    {"a home ID source can carry OTA", 177, false, {{2, "0000077", kIndividual, "NTXH"}},
     true, false, true, false, true, {false, true, false}},
    {"a code with four blanks is not present but is set", 177, false, {{3, "1      ", kIndividual, "NNAA"}},
     false, false, false, false, false, {}},
    {"Mail Drop code 8 on a sixteen-code pager", 177, false, {{8, "0000100", kMailDrop, "AAAA"}},
     false, true, false, false, true, {true, false, false}},
    {"Mail Drop code 9 is beyond the Mail Drop rows", 177, false, {{9, "0000100", kMailDrop, "AAAA"}},
     false, false, false, false, true, {true, false, false}},
    {"codes 15 and 16 give letters only as personal codes", 177, false,
     {{15, "0000200", kMailDrop, "IIII"}, {16, "0000300", kGroup, "NNNN"}},
     true, false, true, false, true, {false, true, false}},
    {"code 5 of a four-code type is not shown", 33, false, {{5, "0000100", kIndividual, "AAAA"}},
     false, false, false, true, false, {}},
    {"code 5 of a four-code type with the converter on", 33, true, {{5, "0000100", kMailDrop, "ANAA"}},
     false, true, true, false, true, {true, true, false}},
    {"code 6 of a six-code type", 112, false, {{6, "0000100", kIndividual, "IANA"}},
     true, false, true, false, true, {true, true, true}},
};

// Every case starts from a fresh store and context, and all sixteen codes are first set blank with
// AAAA. The letters of those blank rows must not show up in the answers.
TEST(EditorCodeTests, AnswerOverTheShownCodes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    SettingsStore store;
    EditorContext context;
    // converterMode 0 is the converter-on state; the other cases keep the context as constructed.
    if (c.converter) context.converterMode = 0;
    store.set(Setting::pagerType, c.pagerType);
    for (int n = 1; n <= 16; ++n) {
      store.setText(codeSetting(Setting::code01, n), "       ");
      store.setText(codeSetting(Setting::function01, n), "AAAA");
    }
    for (const CodeRow& row : c.codes) {
      store.setText(codeSetting(Setting::code01, row.n), row.code);
      store.set(codeSetting(Setting::codeType01, row.n), row.type);
      store.setText(codeSetting(Setting::function01, row.n), row.functions);
    }
    EXPECT_EQ(personalCodeExists(store, context), c.personal);
    EXPECT_EQ(mailDropCodeExists(store, context), c.mailDrop);
    EXPECT_EQ(someCodeIsNumeric(store, context), c.numeric);
    EXPECT_EQ(allCodesNumeric(store, context), c.allNumeric);
    EXPECT_EQ(otaCapableCodeExists(store, context), c.ota);
    const CodeLetters letters = codeLetters(store, context);
    EXPECT_EQ(letters.alpha, c.letters.alpha);
    EXPECT_EQ(letters.numeric, c.letters.numeric);
    EXPECT_EQ(letters.ideographic, c.letters.ideographic);
  }
}

}  // namespace
}  // namespace kpps
