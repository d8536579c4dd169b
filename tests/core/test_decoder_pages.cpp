// The decoder pages of the engineer tools: what they show, Restore
// Defaults, and OK, which stores all or nothing.
#include <gtest/gtest.h>

#include <memory>

#include "codec/decoder/decoder_block_places.h"
#include "codec/decoder/decoder_params.h"
#include "codec/decoder/decoder_timing.h"
#include "defaults/factory_codeplug.h"
#include "editor/decoder_pages.h"

namespace kpps {
namespace {

using S = Setting;

// A factory codeplug of `type` whose decoder block differs from the
// default set, decoded as a load decodes it: slot 8 (both bits) and slot 9
// (bit 0) make the preamble tolerance 7, warm-up 1 reads 99, and the first
// option byte is 0xF3.
std::unique_ptr<Codeplug> decodedCodeplug(int type) {
  auto cp = std::make_unique<Codeplug>();
  EXPECT_EQ(makeFactoryCodeplug(*cp, type), 0);
  const DecoderBlockPlaces places = *decoderBlockPlaces(type);
  CodeplugImage& image = cp->image;
  image.at(slotThirdByte(places, 8)) |= 0b11;
  image.at(slotThirdByte(places, 9)) |= 0b01;
  image.at(places.blockBase + decoder_block::kWarmups + 1) = 99;
  image.at(places.blockBase + decoder_block::kOption0) = 0xF3;
  decodeDecoderParameters(*cp);
  return cp;
}

TEST(DecoderPages, ActivationShowsTheImageTheProposalAndTheReadBacks) {
  for (int type : {113, 145}) {
    SCOPED_TRACE(type);
    const auto cp = decodedCodeplug(type);
    const DecoderPageValues shown = decoderPagesOnActivation(*cp);
    // The tolerance as the image holds it, though the value to write was reset.
    EXPECT_EQ(shown.at("cb_preAllowErr"), "7");
    EXPECT_EQ(cp->store.get(S::preAllowErr), 2);
    // Beside the editable warm-up, what the image held.
    EXPECT_EQ(shown.at("ed_cpbRF_Warmup1_Bitnum_Temp"), "99");
    const DecoderTiming timing = decoderTimingFor(cp->store.get(S::codingFormat), cp->store.get(S::nwBand),
                                                  cp->store.get(S::freqBand), type);
    EXPECT_EQ(shown.at("ed_cpbRF_Warmup1_Bitnum"), std::to_string(timing.warmup[1]));
    // The option lists show the bits read (0xF3), not the 0x68 to write.
    EXPECT_EQ(shown.at("cb_cpbPsd_Reserved0_bit7"), "1");
    EXPECT_EQ(shown.at("cb_cpbPsd_Reserved0_bit3210"), "3");
    EXPECT_EQ(cp->store.get(S::cpbPsd_Reserved0_bit3210), 8);
    EXPECT_EQ(shown.size(), decoderControls().size());
  }
}

TEST(DecoderPages, OkStoresEveryControlAndTheOptionBitsTwice) {
  const auto cp = decodedCodeplug(113);
  DecoderPageValues values = decoderPagesOnActivation(*cp);
  values["cb_rfWake3Qc"] = "1";
  values["ed_cpbRF_Warmup2_Bitnum"] = "200";
  values["ed_cpwSrch_SC_Bitnum"] = "12345";  // a 16-bit duration takes five digits
  values["cb_cpbPsd_Reserved1_bit654"] = "7";
  values["cb_spurSwitch"] = "1";
  const int readBack = cp->store.get(S::cpbRF_Warmup2_Bitnum_Temp);
  values["ed_cpbRF_Warmup2_Bitnum_Temp"] = std::to_string(readBack + 1);  // read-only: never stored
  ASSERT_FALSE(storeDecoderPages(cp->store, values));
  const SettingsStore& s = cp->store;
  EXPECT_EQ(s.get(S::rfWake3Qc), 1);
  EXPECT_EQ(s.get(S::preAllowErr), 7);
  EXPECT_EQ(s.get(S::cpbRF_Warmup2_Bitnum), 200);
  EXPECT_EQ(s.get(S::cpwSrch_SC_Bitnum), 12345);
  EXPECT_EQ(s.get(S::cpbPsd_Reserved1_bit654_Temp), 7);
  EXPECT_EQ(s.get(S::cpbPsd_Reserved1_bit654), 7);
  EXPECT_EQ(s.get(S::cpbPsd_Reserved0_bit3210), 3);
  EXPECT_EQ(s.get(S::spurSwitch), 1);
  EXPECT_EQ(s.get(S::cpbRF_Warmup2_Bitnum_Temp), readBack);
}

TEST(DecoderPages, OkRefusesABadControlAndStoresNothing) {
  struct Case {
    const char* control;
    const char* text;
  };
  const Case cases[] = {
      {"ed_cpbRF_Warmup1_Bitnum", ""},      {"ed_cpbRF_Warmup1_Bitnum", "2a"},
      {"ed_cpbRF_Warmup1_Bitnum", "256"},   {"ed_cpbPsd_Exit_TOUT", "64"},
      {"ed_cpwPreamble_Scan_Bitnum", "123456"}, {"ed_cpwNonSync_Scan_Bitnum", "-1"},
      {"cb_preAllowErr", "8"},              {"cb_frameFix", ""},
      {"cb_cpwSmpl_Ta2_Val_Tbl", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " = '" + c.text + "'");
    const auto cp = decodedCodeplug(145);
    const SettingsStore before = cp->store;
    DecoderPageValues values = decoderPagesOnActivation(*cp);
    values["cb_rfOffQc"] = "1";  // a good change before the bad one
    values[c.control] = c.text;
    const auto refusal = storeDecoderPages(cp->store, values);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->control, c.control);
    EXPECT_FALSE(refusal->message.empty());
    EXPECT_TRUE(cp->store == before);
  }
}

TEST(DecoderPages, RestoreDefaultsFillsTheDefaultSetAndStoresNothing) {
  struct Case {
    const char* frequency;
    int codingFormat;
    const char* inverse;
    const char* exitTimeout;
  };
  const Case cases[] = {{"138.0000", 1, "1", "12"}, {"152.4000", 2, "0", "24"}, {"152.4000", 0, "0", "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    const auto cp = decodedCodeplug(145);
    cp->store.setText(S::frequency, c.frequency);
    cp->store.set(S::codingFormat, c.codingFormat);
    const SettingsStore before = cp->store;
    DecoderPageValues shown = decoderPagesOnActivation(*cp);
    shown["cb_cpwSmpl_Ta2_Val_Tbl"] = "2";
    shown["cb_rfWake2Qc"] = "0";
    shown["ed_cpwPreamble_Scan_Bitnum"] = "";
    const DecoderPageValues restored = decoderPagesRestored(cp->store, shown);
    EXPECT_TRUE(cp->store == before);
    EXPECT_EQ(restored.at("cb_rfWake2Qc"), "1");
    EXPECT_EQ(restored.at("cb_preAllowErr"), "2");
    EXPECT_EQ(restored.at("ed_cpwPreamble_Scan_Bitnum"), "576");
    EXPECT_EQ(restored.at("cb_cpfPsd_Data_Inverse"), c.inverse);
    EXPECT_EQ(restored.at("ed_cpbPsd_Exit_TOUT"), c.exitTimeout);
    EXPECT_EQ(restored.at("cb_cpbPsd_Reserved0_bit3210"), "8");  // 0x68
    EXPECT_EQ(restored.at("cb_cpbPsd_Reserved1_bit3210"), "5");  // 0x85
    EXPECT_EQ(restored.at("cb_cpbPsd_Reserved1_bit7"), "1");
    EXPECT_EQ(restored.at("cb_spurSwitch"), "0");
    // The table choice and the read-backs stay as shown.
    EXPECT_EQ(restored.at("cb_cpwSmpl_Ta2_Val_Tbl"), "2");
    EXPECT_EQ(restored.at("ed_cpbRF_Warmup1_Bitnum_Temp"), "99");
    // What Restore Defaults shows, OK accepts.
    EXPECT_FALSE(storeDecoderPages(cp->store, restored));
  }
}

TEST(DecoderPages, ShownForTheLayoutsCAndDOnly) {
  for (int type : {113, 117, 145, 146, 149, 150}) EXPECT_TRUE(showsDecoderPages(type)) << type;
  for (int type : {49, 112, 147, 151, 152, 158, 177, 180, 255}) EXPECT_FALSE(showsDecoderPages(type)) << type;
}

}  // namespace
}  // namespace kpps
