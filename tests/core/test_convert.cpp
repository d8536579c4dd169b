// Codeplug conversion: legacy images into type 49, and type 48/49 codeplugs
// into the type-145 codeplugs of the converter's two models.
#include <gtest/gtest.h>

#include <memory>

#include "codec/codec.h"
#include "files/srecord_reader.h"
#include "files/srecord_writer.h"
#include "convert/legacy_conversion.h"
#include "convert/model_conversion.h"
#include "defaults/factory_codeplug.h"
#include "legacy_test_support.h"

namespace kpps {
namespace {

// A legacy codeplug of `type` as a read or a load leaves it.
std::unique_ptr<Codeplug> legacyCodeplug(int type, std::uint32_t frequencyUnits) {
  // The test support fills the legacy image, and the memory size is set in the store as a read or
  // a load would leave it.
  auto cp = std::make_unique<Codeplug>();
  // The frequency is given in 100 Hz units: 1'525'250 becomes the text "152.5250" after
  // conversion.
  test::fillLegacyImage(cp->legacyImage, type, frequencyUnits);
  cp->store.set(Setting::memorySizeKB, 32);
  return cp;
}

TEST(LegacyConversion, CodesFrequencyAndBandDefaults) {
  // Type 35 differs only in function02 ("IIII" instead of "TNAA"), which the expectation below
  // selects by type.
  for (int type : {32, 34, 35, 204}) {
    SCOPED_TRACE(type);
    auto cp = legacyCodeplug(type, 1'525'250);
    ASSERT_EQ(convertLegacyImage(*cp), Result::Ok);
    const SettingsStore& s = cp->store;
    EXPECT_EQ(cp->image.pagerType(), kLegacyTargetType);
    EXPECT_EQ(cp->image.at(head::kPagerType), kLegacyTargetType);
    EXPECT_EQ(s.text(Setting::code01), "1234567");
    EXPECT_EQ(s.text(Setting::code02), "       ");
    EXPECT_EQ(s.text(Setting::function02), type == 35 ? "IIII" : "TNAA");
    EXPECT_EQ(s.text(Setting::code03), "0000008");
    EXPECT_EQ(s.text(Setting::code04), "2097151");
    EXPECT_EQ(s.text(Setting::frequency), "152.5250");
    EXPECT_EQ(s.get(Setting::codingFormat), 2);
    EXPECT_EQ(s.get(Setting::dataInversion), 1);
    EXPECT_EQ(s.get(Setting::zoom), 1);
    EXPECT_EQ(s.text(Setting::zoomInPrompt), "ZOOM IN");
    // Band 1: reference 20.95 MHz, T 0, M 2; control 0x39, reference byte 0x41.
    EXPECT_EQ(s.get(Setting::freqBand), 1);
    EXPECT_EQ(s.get(Setting::synthReferenceHz), 20'950'000);
    EXPECT_EQ(s.get(Setting::synthType), 0);
    EXPECT_EQ(s.get(Setting::synthMultiplier), 2);
    EXPECT_EQ(cp->image.at(0x31f), 0x39);
    EXPECT_EQ(cp->image.at(0x320), 0x41);
    EXPECT_TRUE(cp->synthValid);
    // The type-49 codeplug saves and reads back with its codes.
    auto saved = std::make_unique<Codeplug>(*cp);
    ASSERT_EQ(encodeImage(*saved), 0);
    auto back = std::make_unique<Codeplug>();
    // Only the bytes are carried over, into a fresh codeplug, so the codes read back must come
    // from the encoded image and not from a store.
    back->image = saved->image;
    ASSERT_EQ(decodeImage(*back), 0);
    EXPECT_EQ(back->store.text(Setting::code01), "1234567");
    EXPECT_EQ(back->store.text(Setting::frequency), "152.5250");
  }
}

TEST(LegacyConversion, AFrequencyInNoBandChangesNothing) {
  for (std::uint32_t units : {3'000'000u, 4'455'000u}) {  // 300 MHz; 445.5 MHz lies in band 7
    auto cp = legacyCodeplug(34, units);
    const CodeplugImage before = cp->image;
    // Both frequencies must be refused with kErrorNoBand.
    EXPECT_EQ(convertLegacyImage(*cp), kErrorNoBand);
    // A refused conversion leaves the pager type as it was before the call.
    EXPECT_EQ(cp->image.pagerType(), before.pagerType());
  }
}

// A type-49 codeplug as the editor holds it after loading a file, with edits
// on the Code pages the converter shows and on the prompt pages.
std::unique_ptr<Codeplug> editedType49() {
  auto cp = std::make_unique<Codeplug>();
  // The factory type-49 codeplug is written as file text and read back, as a file load would do.
  EXPECT_EQ(makeFactoryCodeplug(*cp, 49), 0);
  auto loaded = std::make_unique<Codeplug>();
  EXPECT_EQ(readCodeplugFile(*loaded, codeplugFileText(*cp)), 49);
  // The factory store is copied in before the decode, so the decode starts from factory settings
  // and not from an empty store.
  loaded->store = cp->store;
  EXPECT_EQ(decodeImage(*loaded), 0);
  SettingsStore& s = loaded->store;
  s.setText(Setting::frequency, "152.5250");
  s.set(Setting::freqBand, 1);
  s.setText(Setting::code01, "1234567");
  s.setText(Setting::function01, "NNAA");
  s.setText(Setting::code08, "0000888");
  s.setText(Setting::function08, "AAAA");
  s.setText(Setting::code12, "0012012");
  s.setText(Setting::function12, "NNNN");
  s.setText(Setting::powerUpPrompt, "HELLO WORLD");
  s.set(Setting::powerUpPrompt, 0);  // not the default text any more
  return loaded;
}

TEST(ModelConversion, VantaAndOrrinKeepCodesFrequencyAndPrompts) {
  struct Case {
    ConverterMode mode;
    char modelClass;
    int modelCode;
  } cases[] = {{ConverterMode::Vanta, '4', 2}, {ConverterMode::Orrin, '6', 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    const auto source = editedType49();
    // A full copy is kept so that the source can be shown to be untouched by the conversion.
    const Codeplug sourceBefore = *source;
    ConversionResult r = convertToModel(*source, c.mode);
    ASSERT_EQ(r.result, Result::Ok);
    const Codeplug& out = *r.codeplug;
    EXPECT_EQ(out.image.pagerType(), kConvertedType);
    EXPECT_EQ(out.image.at(head::kPagerType), kConvertedType);
    EXPECT_EQ(char(out.image.at(head::kModelClass)), c.modelClass);
    EXPECT_EQ(out.image.at(0x03c) >> 6, c.modelCode);
    // The converted image carries the option bytes 0x68 and 0x85, the same pair the decoder
    // default set gives when written into layout C.
    EXPECT_EQ(out.image.at(0x7c5), 0x68);
    EXPECT_EQ(out.image.at(0x7c6), 0x85);
    EXPECT_EQ(out.store.get(Setting::modelCode), c.modelCode);
    EXPECT_EQ(out.store.text(Setting::code01), "1234567");
    EXPECT_EQ(out.store.text(Setting::function01), "NNAA");
    // Type 145 holds codes without leading zeros: "0000888" comes out as "888", while "1234567"
    // stays whole.
    EXPECT_EQ(out.store.text(Setting::code08), "888");
    EXPECT_EQ(out.store.text(Setting::code12), "12012");
    // The converted frequency gains a fifth decimal: "152.5250" becomes "152.52500".
    EXPECT_EQ(out.store.text(Setting::frequency), "152.52500");
    EXPECT_EQ(out.store.text(Setting::powerUpPrompt), "HELLO WORLD");
    // The side files: the source in its own type, and that file filled to 2048 bytes.
    EXPECT_EQ(parseCodeplugFile(r.beforeBackup)->pagerType, 49);
    EXPECT_EQ(parsePaddedCodeplugFile(r.afterBackup)->dataBytes, 2048u);
    // The source is untouched, and the output loads as a file of type 145.
    EXPECT_EQ(source->image.all()[1], sourceBefore.image.all()[1]);
    EXPECT_EQ(source->store.text(Setting::code01), "1234567");
    auto reloaded = std::make_unique<Codeplug>();
    ASSERT_EQ(readCodeplugFile(*reloaded, codeplugFileText(out)), kConvertedType);
    ASSERT_EQ(decodeImage(*reloaded), 0);
    EXPECT_EQ(reloaded->store.text(Setting::code12), "12012");
  }
}

TEST(ModelConversion, EditsAfterAConversionAreKept) {
  const auto source = editedType49();
  ConversionResult first = convertToModel(*source, ConverterMode::Orrin);
  ASSERT_EQ(first.result, Result::Ok);
  // Saving the converted codeplug again after an edit keeps the edit.
  auto edited = std::make_unique<Codeplug>(*first.codeplug);
  // The leading zeros are dropped again on the round trip, so "0002222" reads back as "2222".
  edited->store.setText(Setting::code02, "0002222");
  ASSERT_EQ(encodeImage(*edited), 0);
  auto back = std::make_unique<Codeplug>();
  back->image = edited->image;
  ASSERT_EQ(decodeImage(*back), 0);
  EXPECT_EQ(back->store.text(Setting::code02), "2222");
  EXPECT_EQ(back->store.text(Setting::code01), "1234567");
  // Converting again after further edits of the source keeps those too.
  source->store.setText(Setting::code03, "0003333");
  ConversionResult second = convertToModel(*source, ConverterMode::Orrin);
  ASSERT_EQ(second.result, Result::Ok);
  EXPECT_EQ(second.codeplug->store.text(Setting::code03), "3333");
}

TEST(ModelConversion, RefusedSources) {
  const auto wrongBand = editedType49();
  wrongBand->store.setText(Setting::frequency, "300.0000");
  // 300 MHz lies in no band, so the conversion fails with a negative result.
  EXPECT_LT(convertToModel(*wrongBand, ConverterMode::Vanta).result, 0);

  auto newer = std::make_unique<Codeplug>();
  ASSERT_EQ(makeFactoryCodeplug(*newer, 145), 0);
  // A source that is already of type 145 is not a valid base, and neither is Disable mode with a
  // valid source.
  EXPECT_EQ(convertToModel(*newer, ConverterMode::Vanta).result, kErrorInvalidConverterBase);
  EXPECT_EQ(convertToModel(*editedType49(), ConverterMode::Disable).result, kErrorInvalidConverterBase);
}

TEST(LayoutCConversion, ConvertsAType49FileAndRefusesWhatIsNoCodeplug) {
  auto cp = std::make_unique<Codeplug>();
  ASSERT_EQ(makeFactoryCodeplug(*cp, 49), 0);
  const std::string text = codeplugFileText(*cp);
  ConversionResult r = convertFileToLayoutC(text);
  ASSERT_EQ(r.result, Result::Ok);
  EXPECT_EQ(r.codeplug->image.pagerType(), kLayoutCType);
  // The layout C output writes a file of 2048 data bytes.
  EXPECT_EQ(parseCodeplugFile(codeplugFileText(*r.codeplug))->dataBytes, 2048u);

  // Cutting the text before the last S113 record leaves a file whose records stop early.
  const std::string truncated = text.substr(0, text.rfind("S113"));
  std::string badChecksum = text;
  // Offset 10 of the first S113 record is a digit of that record; swapping it between '0' and '1'
  // breaks the record's checksum.
  const std::size_t digit = badChecksum.find("S113") + 10;
  badChecksum[digit] = badChecksum[digit] == '0' ? '1' : '0';
  const std::string cases[] = {"", "hello\n", truncated, badChecksum};
  // Empty text, text that is no S-record, a truncated file and a bad checksum all give -30.
  for (const std::string& bad : cases) EXPECT_EQ(convertFileToLayoutC(bad).result, -30);
}

}  // namespace
}  // namespace kpps
