// The checks between the verification read and programming: confirmations,
// firmware capabilities, type compatibility, the frequency range with the
// pager's serial number and the comparisons with the pager's own image.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "codec/codec.h"
#include "checks/programming_checks.h"
#include "checks/type_compatibility.h"
#include "file_test_support.h"
#include "link/program_checks.h"
#include "codec/prompts/default_prompts.h"
#include "defaults/defaults.h"
#include "scripted_operator.h"

namespace kpps {
namespace {

using test::ScriptedOperator;

// Offsets into the pager image. The serial is ten bytes at kSerialAt. The band sits in bits 3-6 of
// kBandFlags, and these tests also toggle bits 7 and 2 of that byte. The model code is in bits 6-7
// of kDisplayFlags, and secure mode in bits 3-4 of kSupportFlags.
constexpr std::size_t kSerialAt = 0x05d;
constexpr std::size_t kBandFlags = 0x073;
constexpr std::size_t kDisplayFlags = 0x03c;
constexpr std::size_t kSupportFlags = 0x084;

// A programmed pager of `type` whose own image is the edited one: the store
// is a decode of the image, so every comparison agrees until a test changes
// one side.
struct Bench {
  Codeplug codeplug;
  ProgrammingInputs pager;
  ScriptedOperator op;

  // Defaults are loaded before the image is decoded into the store. The pager's read image is then
  // copied from the edited image, and the pager reports the same type. The serial "ANNPKCA123" is
  // the one the tests expect to reach the encoded image.
  explicit Bench(int type) {
    codeplug = test::sampleCodeplug(type);
    loadDefaultSettings(codeplug, type);
    EXPECT_EQ(decodeImage(codeplug), Result::Ok);
    codeplug.pagerReadImage = codeplug.image;
    setPagerSerial("ANNPKCA123");
    pager.identifiedType = type;
  }

  // Runs the whole check chain. The messages and confirmations recorded by the scripted operator
  // are what the tests inspect afterwards.
  int run() { return runProgrammingChecks(codeplug, pager, op); }

  SettingsStore& store() { return codeplug.store; }
  CodeplugImage& pagerImage() { return codeplug.pagerReadImage; }

  void setPagerSerial(const std::string& serial) {
    // The serial is space-padded to ten bytes, and longer strings are cut at ten.
    for (std::size_t i = 0; i < 10; ++i) pagerImage().at(kSerialAt + i) = Byte(i < serial.size() ? serial[i] : ' ');
  }
  // Writes the band into four bits starting at bit 3, keeping the byte's other bits.
  void setPagerBand(int band) { pagerImage().at(kBandFlags) = withBits(pagerImage().at(kBandFlags), 3, 4, unsigned(band)); }
};

// With nothing changed, each listed type passes without a message or a question, and the encoded
// image carries the pager's serial. Type 147 stops silently.
TEST(ProgrammingChecks, MatchingPagerIsEncodedAndKeepsItsSerialNumber) {
  struct Case { int type, result; };
  // The programming encoder refuses images of types 147 and 151.
  for (const Case c : {Case{145, Result::Ok}, Case{149, Result::Ok}, Case{152, Result::Ok}, Case{177, Result::Ok},
                       Case{179, Result::Ok}, Case{147, Result::Stopped}}) {
    SCOPED_TRACE(c.type);
    Bench b(c.type);
    EXPECT_EQ(b.run(), c.result);
    EXPECT_TRUE(b.op.messages.empty());
    EXPECT_TRUE(b.op.confirmations.empty());
    const auto serial = b.codeplug.image.span(kSerialAt, 10);
    EXPECT_EQ(std::string(serial.begin(), serial.end()), "ANNPKCA123");
  }
}

// -15 is shown only when the result is -15 and either the type is 255 or r0103 is false. The
// return value says whether it was shown.
TEST(ProgrammingChecks, UnrecognisedTypeAfterTheVerificationRead) {
  struct Case { int result, type; bool r0103, shown; };
  const Case cases[] = {
      {-15, 255, true, true}, {-15, 145, false, true}, {-15, 145, true, false}, {0, 255, false, false},
  };
  for (const Case& c : cases) {
    ScriptedOperator op;
    EXPECT_EQ(showUnrecognisedType(c.result, c.type, c.r0103, op), c.shown);
    EXPECT_EQ(op.messages, c.shown ? std::vector<int>{-15} : std::vector<int>{});
  }
}

// -63 is asked for a class 1 pager with prompt 0, and for a class 0 pager with prompt 16. It is
// not asked for class 0 with prompt 14, or for class 2 with language 2. Answering No stops the run
// with the store untouched.
TEST(ProgrammingChecks, PromptLanguageOfAnotherCharacterSet) {
  struct Case { int pagerClass, ideoLanguage, prompt; bool asked; };
  const Case cases[] = {{1, 0, 0, true}, {0, 0, 16, true}, {0, 0, 14, false}, {2, 2, 16, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pagerClass << " " << c.ideoLanguage << " " << c.prompt);
    Bench b(145);
    b.pager.pagerIdeoClass = c.pagerClass;
    b.store().set(Setting::ideoLanguage, c.ideoLanguage);
    b.store().set(Setting::internationalPrompt, c.prompt);
    b.store().setText(Setting::powerUpPrompt, "BONJOUR");
    b.op.answer = kAnswerNo;
    const SettingsStore before = b.store();
    EXPECT_EQ(b.run(), c.asked ? Result::Stopped : Result::Ok);
    EXPECT_EQ(b.op.confirmations, c.asked ? std::vector<int>{-63} : std::vector<int>{});
    if (c.asked) {
      EXPECT_EQ(b.store(), before);  // No changes nothing
    }
  }

  // When this run goes on, the store is rewritten: prompt 0, function menu display 2, both prompt
  // flags cleared, packed prompts set, and the power-up prompt replaced by the default text for
  // prompt 0 of type 145.
  Bench b(145);
  b.pager.pagerIdeoClass = 1;
  b.store().set(Setting::internationalPrompt, 5);
  b.store().set(Setting::functionMenuDisplay, 0);
  b.store().set(Setting::ideoNumericCanned, 1);
  b.store().set(Setting::byteForBytePrompts, 1);
  b.store().setText(Setting::powerUpPrompt, "BONJOUR");
  // Packed prompts are cleared first, so a later value of 1 shows that the checks set it.
  setPackedPrompts(b.codeplug.store, false);
  EXPECT_EQ(b.run(), Result::Ok);
  EXPECT_EQ(b.store().get(Setting::internationalPrompt), 0);
  EXPECT_EQ(b.store().get(Setting::functionMenuDisplay), 2);
  EXPECT_EQ(b.store().get(Setting::ideoNumericCanned), 0);
  EXPECT_EQ(b.store().get(Setting::byteForBytePrompts), 0);
  EXPECT_EQ(b.codeplug.store.get(Setting::packedPrompts), 1);
  EXPECT_EQ(b.store().text(Setting::powerUpPrompt), defaultPromptText(0, Setting::powerUpPrompt, 145));
}

// With regular canned messages on, -75 is asked when the stored range is not the edition's
// default. Yes sets 3321-3F7E for edition 1 and 7821-7D47 for edition 2. The comparison ignores
// hex case, a range whose end lies below its start counts as wrong, and edition 4 is reset to
// 0000-0000.
TEST(ProgrammingChecks, CannedMessageRangeOfTheIdeographicEditions) {
  struct Case {
    int ideo, regular;
    const char *start, *end;
    bool asked;
    const char *newStart, *newEnd;
  };
  const Case cases[] = {
      {1, 1, "0000", "0000", true, "3321", "3F7E"},
      {2, 1, "3321", "3F7E", true, "7821", "7D47"},
      {1, 1, "3400", "3321", true, "3321", "3F7E"},  // end below start
      {1, 1, "3321", "3F7E", false, "3321", "3F7E"},
      {2, 1, "7821", "7d47", false, "7821", "7d47"},
      {1, 0, "0000", "0000", false, "0000", "0000"},
      {3, 1, "0000", "0000", false, "0000", "0000"},
      {4, 1, "0000", "0000", true, "0000", "0000"},  // no default range: the empty one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ideo << " " << c.start << "-" << c.end);
    for (int answer : {kAnswerNo, kAnswerYes}) {
      Bench b(145);
      b.pager.pagerIdeoClass = c.ideo;
      b.store().set(Setting::ideoLanguage, c.ideo);
      b.store().set(Setting::regularCannedMsg, c.regular);
      b.store().set(Setting::ideoNumericCanned, 1);
      b.store().setText(Setting::startCannedMsg, c.start);
      b.store().setText(Setting::endCannedMsg, c.end);
      b.op.answer = answer;
      // The run stops only when the question was asked and answered No. The stored range is then
      // left as it was.
      const bool stops = c.asked && answer == kAnswerNo;
      EXPECT_EQ(b.run(), stops ? Result::Stopped : Result::Ok);
      EXPECT_EQ(b.op.confirmations, c.asked ? std::vector<int>{-75} : std::vector<int>{});
      if (stops) {
        EXPECT_EQ(b.store().text(Setting::startCannedMsg), c.start);
        continue;
      }
      EXPECT_EQ(b.store().text(Setting::startCannedMsg), c.newStart);
      EXPECT_EQ(b.store().text(Setting::endCannedMsg), c.newEnd);
      // Accepting the edition 2 range also moves ideoNumericCanned from 1 to 2.
      EXPECT_EQ(b.store().get(Setting::ideoNumericCanned), c.asked && c.ideo == 2 ? 2 : 1);
    }
  }
}

// -78 appears with coding format 2 when R0301 or R0400 is set. -79 appears with the padded ZIF
// receiver and R0100 or R0200 alone. Adding R0301 to the R0100 ZIF row gives -78 instead of -79.
TEST(ProgrammingChecks, FirmwareWithout2400BaudOrZif) {
  struct Case {
    bool r0100, r0200, r0301, r0400;
    int codingFormat;
    const char* receiver;
    int message;  // 0: none, goes on
  };
  // The stopping ZIF rows use this space-padded text. The row with bare "ZIF" and both R0100 and
  // R0200 goes on.
  const char* zif = "    ZIF    ";
  const Case cases[] = {
      {false, false, true, false, 2, "", -78},   {false, false, false, true, 2, "", -78},
      {false, false, true, true, 1, "", 0},      {true, false, false, false, 2, zif, -79},
      {false, true, false, false, 0, zif, -79},  {false, false, false, false, 2, zif, 0},
      {true, true, false, false, 0, "ZIF", 0},   {true, false, true, false, 2, zif, -78},
  };
  for (const Case& c : cases) {
    Bench b(145);
    b.pager.firmware.set(Firmware::R0100, c.r0100);
    b.pager.firmware.set(Firmware::R0200, c.r0200);
    b.pager.firmware.set(Firmware::R0301, c.r0301);
    b.pager.firmware.set(Firmware::R0400, c.r0400);
    b.pager.receiverText = c.receiver;
    b.store().set(Setting::codingFormat, c.codingFormat);
    const CodeplugImage before = b.codeplug.image;
    EXPECT_EQ(b.run(), c.message ? Result::Stopped : Result::Ok) << c.message;
    EXPECT_EQ(b.op.messages, c.message ? std::vector<int>{c.message} : std::vector<int>{});
    if (c.message) {
      // A stop leaves the image without the pager's serial copied in.
      EXPECT_EQ(b.codeplug.image, before);  // stopped before the serial copy
    }
  }
}

// A mismatch shows -118 and returns VersionMismatch. An unprogrammed pager refuses even a matching
// image for 145 and for 179 with 180. Types 146 and 49 accept images while unprogrammed.
TEST(TypeCompatibility, ImagesEachPagerAccepts) {
  struct Case { int identified, image; bool unprogrammed; int result; };
  const Case cases[] = {
      {145, 145, false, Result::Ok}, {151, 177, false, Result::Ok}, {153, 149, false, Result::Ok}, {145, 146, false, Result::VersionMismatch},
      {147, 150, false, Result::VersionMismatch}, {145, 113, false, Result::VersionMismatch}, {145, 145, true, Result::VersionMismatch},  {177, 146, false, Result::Ok},
      {178, 180, false, Result::Ok}, {180, 151, false, Result::Ok}, {177, 147, false, Result::VersionMismatch}, {179, 150, false, Result::VersionMismatch},
      {179, 180, true, Result::VersionMismatch},  {146, 49, false, Result::Ok},  {146, 145, true, Result::Ok},  {49, 177, true, Result::Ok},
      {150, 177, false, Result::Ok},
  };
  for (const Case& c : cases) {
    ScriptedOperator op;
    EXPECT_EQ(checkTypeCompatibility(c.identified, c.image, c.unprogrammed, op), c.result)
        << c.identified << " " << c.image << " " << c.unprogrammed;
    EXPECT_EQ(op.messages, c.result == Result::Ok ? std::vector<int>{} : std::vector<int>{-118});
  }
}

// The unprogrammed refusal comes before any change to the image or the store.
TEST(ProgrammingChecks, UnprogrammedPagerIsRefusedBeforeAnythingChanges) {
  Bench b(152);
  b.pager.pagerUnprogrammed = true;
  const Codeplug before = b.codeplug;
  EXPECT_EQ(b.run(), Result::Stopped);
  EXPECT_EQ(b.op.messages, std::vector<int>{-118});
  EXPECT_EQ(b.codeplug.image, before.image);
  EXPECT_EQ(b.codeplug.store, before.store);
}

// The pager's band is set to 2 as well, so the band comparison agrees. It is the serial read from
// the pager's image that decides whether 152.5 MHz fits band 2.
TEST(ProgrammingChecks, FrequencyRangeUsesThePagersSerialNumber) {
  struct Case { int type; const char* serial; int result; };
  // 152.5 MHz in band 2: only the new VHF band B of family 8, or the
  // dual-frequency families, reach it.
  const Case cases[] = {
      {145, "ANNPKCA001", Result::Ok},
      {145, "ANNPKBZ999", -104},
      {149, "ZZZZZZZZZZ", Result::Ok},
      {152, "AAAAAAAAAA", Result::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    Bench b(c.type);
    b.setPagerSerial(c.serial);
    b.setPagerBand(2);
    b.store().set(Setting::freqBand, 2);
    b.store().setText(Setting::frequency, "152.50000");
    b.store().setText(Setting::frequency2, "152.50000");
    EXPECT_EQ(b.run(), c.result);
    EXPECT_EQ(b.op.messages, c.result == Result::Ok ? std::vector<int>{} : std::vector<int>{-104});
  }
}

// Each case starts from an agreeing type 152 bench and changes one thing. A differing pager band
// gives -104 with a message. With the older version byte, second receiver, or narrow band bit
// changed, the run returns -56 silently. A differing band combo bit is accepted.
TEST(ProgrammingComparisons, BandSplitDualFrequencyAndNarrowBand) {
  struct Case {
    const char* what;
    void (*change)(Bench&);
    int result;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {"pager band differs", [](Bench& b) { b.setPagerBand(4); }, -104, {-104}},
      {"older image: band compared without message",
       [](Bench& b) {
         b.setPagerBand(4);
         b.codeplug.image.at(head::kVersion + 1) = 0x25;  // 8.2.5
       },
       -56, {}},
      {"second receiver off, pager's on", [](Bench& b) { b.store().set(Setting::supportDualFreq, 0); }, -56, {}},
      {"narrow band differs",
       [](Bench& b) { b.pagerImage().at(kBandFlags) ^= 0x80; }, -56, {}},
      {"band combo taken from the pager",
       [](Bench& b) { b.pagerImage().at(kBandFlags) ^= 0x04; }, Result::Ok, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bench b(152);
    c.change(b);
    EXPECT_EQ(b.run(), c.result);
    EXPECT_EQ(b.op.messages, c.messages);
  }

  // The type 145 pager has no dual-frequency flag, so turning the second receiver on in the store
  // makes the two sides differ.
  Bench single(145);  // no dual-frequency flag in the pager
  single.store().set(Setting::supportDualFreq, 1);
  EXPECT_EQ(single.run(), -56);

  Bench combo(152);
  combo.pagerImage().at(kBandFlags) ^= 0x04;
  ASSERT_EQ(combo.run(), Result::Ok);
  // After the run, the combo setting equals bit 2 of the pager's band byte.
  EXPECT_EQ(combo.store().get(Setting::nwBandCombo), bitOf(combo.pagerImage().at(kBandFlags), 2));
}

// For type 179, -56 comes when the codeplug is secure but the pager is plain, or when the models
// differ unless the pager is secure. A secure pager's model replaces the store's and blanks codes
// past its count: model 2 keeps eight codes, and bits 1 read as model 0 keep four.
TEST(ProgrammingComparisons, ModelCodeAndSecureMode) {
  struct Case {
    int storeModel, storeSecure;  // the edited codeplug
    unsigned pagerModelBits;      // 0x03c bits 6-7 of the pager
    unsigned pagerSecure;         // 0x084 bits 3-4 of the pager (type 179)
    int result;
    int modelAfter;
    int firstBlank;  // first code made blank, 0 none
  };
  const Case cases[] = {
      {3, 1, 3, 0, -56, 3, 0},  // same model, plain pager, secure codeplug
      {3, 0, 3, 1, Result::Ok, 3, 0},    // same model, secure pager
      {3, 1, 3, 1, Result::Ok, 3, 0},
      {3, 1, 2, 1, -56, 3, 0},  // other model, secure codeplug
      {3, 0, 2, 0, -56, 3, 0},  // other model, plain pager
      {3, 0, 2, 1, Result::Ok, 2, 9},    // the pager's model with 8 codes
      {3, 0, 1, 2, Result::Ok, 0, 5},    // bits 1 read as model 0: 4 codes
      {0, 0, 3, 1, Result::Ok, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storeModel << "/" << c.storeSecure << " pager " << c.pagerModelBits << "/"
                                    << c.pagerSecure);
    Bench b(179);
    b.store().set(Setting::modelCode, c.storeModel);
    b.store().set(Setting::SupportSecure, c.storeSecure);
    // All sixteen codes are filled, so blanking shows up as a change.
    for (int code = 1; code <= 16; ++code) b.store().setText(nthSetting(Setting::code01, code - 1), "1234567");
    b.pagerImage().at(kDisplayFlags) = withBits(b.pagerImage().at(kDisplayFlags), 6, 2, c.pagerModelBits);
    b.pagerImage().at(kSupportFlags) = withBits(b.pagerImage().at(kSupportFlags), 3, 2, c.pagerSecure);
    EXPECT_EQ(b.run(), c.result);
    EXPECT_TRUE(b.op.messages.empty());
    EXPECT_EQ(b.store().get(Setting::modelCode), c.modelAfter);
    for (int code = 1; code <= 16; ++code) {
      const bool blank = c.firstBlank && code >= c.firstBlank;
      // A blanked code becomes seven spaces.
      EXPECT_EQ(b.store().text(nthSetting(Setting::code01, code - 1)), blank ? "       " : "1234567") << code;
    }
  }
}

// Type 158 stops the run without showing any message.
TEST(ProgrammingChecks, ImagesOutsideTheComparedFamiliesAreNotSent) {
  Bench b(158);  // not a type the compatibility table names
  EXPECT_EQ(b.run(), Result::Stopped);
  EXPECT_TRUE(b.op.messages.empty());
}

// Codes that are all blank or empty give NoCode. Codes only past the type's count give
// NoActiveCode: four for type 48, six for 112 and sixteen for 177. A repeated text anywhere in the
// sixteen, even in an unused slot, gives DuplicateCodes.
TEST(CodesBeforeProgramming, NoCodeNoUsedCodeAndRepeatedCodes) {
  struct Case {
    const char* what;
    int type;
    std::vector<std::pair<int, const char*>> codes;  // code number, text
    int result;
  };
  const Case cases[] = {
      {"no code at all", 145, {}, Result::NoCode},
      {"blank texts only", 48, {{1, "       "}, {2, ""}}, Result::NoCode},
      {"only beyond the four codes of the type", 48, {{5, "0001234"}}, Result::NoActiveCode},
      {"code 6 of a six-code type", 112, {{6, "0001234"}}, Result::Ok},
      {"code 16 of a sixteen-code type", 177, {{16, "0001234"}}, Result::Ok},
      {"the same code twice, even unused", 48, {{1, "0001234"}, {9, "0001234"}}, Result::DuplicateCodes},
      {"two codes", 145, {{1, "0001234"}, {2, "0001235"}}, Result::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Codeplug codeplug;
    codeplug.image.setPagerType(c.type);
    // Every code is blanked first, so only the row's listed codes are non-blank.
    for (int n = 1; n <= 16; ++n) codeplug.store.setText(nthSetting(Setting::code01, n - 1), "       ");
    for (const auto& [n, text] : c.codes) codeplug.store.setText(nthSetting(Setting::code01, n - 1), text);
    EXPECT_EQ(checkCodesBeforeProgramming(codeplug), c.result);
  }
}

}  // namespace
}  // namespace kpps
