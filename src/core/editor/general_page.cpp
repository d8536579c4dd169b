// The General page's part of the page 0 to 4 routines: its store, show and
// refresh rules, the memory split texts, the decoder timing reload and the
// inventory number.
#include <array>
#include <string>

#include "editor/code_pages.h"
#include "editor/code_rules.h"
#include "codec/decoder/decoder_timing.h"
#include "editor/field_table.h"
#include "editor/inventory_number.h"
#include "editor/memory_partitions.h"
#include "editor/pager_groups.h"
#include "editor/view_names.h"
#include "common/text_functions.h"

namespace kpps {
namespace {

// Nine characters, the width of the frequency mask.
constexpr std::size_t kFrequencyWidth = 9;  // "999.99999"
// The sequential increment list shows steps 1 to 8 at item indexes 0 to 7.
constexpr int kLastSequentialStep = 8;

// Lists whose item index is the setting value, written on every show.
constexpr std::array kAlwaysShownLists = {
    std::pair{"cb_freqBand", Setting::freqBand},
    std::pair{"cb_nwBand", Setting::nwBand},
    std::pair{"cb_PLL_Type", Setting::PLL_Type},
    std::pair{"cb_nwBandCombo", Setting::nwBandCombo},
};
// Lists of the sixteen-code pagers.
constexpr std::array kSixteenCodeLists = {
    std::pair{"cb_codeMode", Setting::codeMode},
    std::pair{"cb_newAlertMenu", Setting::newAlertMenu},
    std::pair{"cb_onOffDuty", Setting::onOffDuty},
    std::pair{"cb_supporthomeid", Setting::supporthomeid},
    std::pair{"cb_supportrtcupdate", Setting::supportrtcupdate},
    std::pair{"cb_supportlongalert", Setting::supportlongalert},
};

}  // namespace

// Text fields store their text and lists their item index, with the exceptions below; every path
// returns 0.
int CodePages::storeGeneralField(int fieldId) {
  const FieldInfo* f = fieldInfo(fieldId);
  const ControlState& c = view_.at(f->control);
  switch (fieldId) {
    case 6:      // ed_frequency
    case 491: {  // ed_frequency2: every blank position of the mask is a "0"
      // The text is padded and cut to nine characters, and then blanks become zeros, so a mask
      // left as "145.5    " stores "145.50000".
      std::string text = padWithSpaces(c.text, kFrequencyWidth).substr(0, kFrequencyWidth);
      for (char& ch : text)
        if (ch == ' ') ch = '0';
      store_.setText(fieldId == 6 ? Setting::frequency : Setting::frequency2, text);
      return 0;
    }
    case 1:
      store_.setText(Setting::serialNumber, c.text);
      return 0;
    case 2:
      store_.setText(Setting::ICN, c.text);
      return 0;
    case 628:  // cb_SupportSecure belongs to the encryption rules
      return 0;
    default:
      break;
  }
  if (c.selected < 0) return 0;  // nothing chosen: keep the stored value
  switch (fieldId) {
    case 4:
      store_.set(Setting::codingFormat, c.selected);
      // The decoder timing depends on the coding format, so it is reloaded with the new format and
      // the stored network band.
      reloadDecoderTiming(c.selected, store_.get(Setting::nwBand));
      return 0;
    case 171:
      // Item index 0 stores step 1.
      store_.set(Setting::noSequentialInc, c.selected + 1);
      return 0;
    case 480:
      store_.set(Setting::codeMode, c.selected);
      // The model code skips 1: item 0 stores 0, item 1 stores 2, item 2 stores 3.
      store_.set(Setting::modelCode, c.selected == 0 ? 0 : c.selected + 1);
      return 0;
    default:
      // Any other list stores its index under the setting its table entry names; a name the store
      // does not have stores nothing.
      if (auto s = findSetting(f->setting)) store_.set(*s, c.selected);
      return 0;
  }
}

// Pager type 32 gets blank texts. Otherwise the stored size code picks a row of the large or small
// table, e.g. code 10 on a 32 KB pager with maildrop memory gives "  10K" and "  22K", and a code
// no row holds shows the default row. Both texts go to the store and to the view.
void CodePages::showMemoryStrings() {
  std::string personal, maildrop;
  if (pagerType() != 32) {
    const int sizeCode = store_.get(Setting::personalMemorySizeCode);
    const MemoryPartition& row = partitionFor(usesLargePartitions(store_), sizeCode);
    personal = row.personal;
    maildrop = row.maildrop;
  }
  store_.setText(Setting::persMemSizeString, personal);
  store_.setText(Setting::persMaildropString, maildrop);
  view_.setText(view::kPersonalMemory, personal);
  view_.setText(view::kMaildropMemory, maildrop);
}

void CodePages::showGeneralFields() {
  // In sequential mode the serial number field keeps what the view already has.
  if (!context_.sequentialMode) view_.setText("ed_serialNumber", store_.text(Setting::serialNumber));
  view_.setText("ed_ICN", store_.text(Setting::ICN));
  view_.setSelected("cb_deafPager", store_.get(Setting::deafPager));
  view_.setSelected("cb_codingFormat", store_.get(Setting::codingFormat));
  view_.setText("ed_frequency", store_.text(Setting::frequency));
  // The copy of code 1 is written only when isSecure() holds.
  if (isSecure()) view_.setText(view::kCode1Copy, store_.text(Setting::code01));
  showMemoryStrings();
}

void CodePages::showGeneralLists() {
  // A stored step outside 1 to 8 is reset to 1 and written back, so the list never gets an index
  // outside 0 to 7.
  if (context_.sequentialMode) {
    int step = store_.get(Setting::noSequentialInc);
    if (step < 1 || step > kLastSequentialStep) {
      step = 1;
      store_.set(Setting::noSequentialInc, step);
    }
    view_.setSelected("cb_noSequentialInc", step - 1);
  }
  for (const auto& [list, setting] : kAlwaysShownLists) view_.setSelected(list, store_.get(setting));
  // These lists are written only when sixteenOrConverter() holds.
  if (sixteenOrConverter())
    for (const auto& [list, setting] : kSixteenCodeLists) view_.setSelected(list, store_.get(setting));
  if (inPagerGroup(pagerType(), PagerGroup::DualFrequency)) {
    view_.setText("ed_frequency2", store_.text(Setting::frequency2));
    view_.setSelected("cb_supportDualFreq", store_.get(Setting::supportDualFreq));
    view_.setSelected("cb_dualFreqMenu", store_.get(Setting::dualFreqMenu));
  }
}

void CodePages::refreshGeneral() {
  view_.setEnabled("ed_serialNumber", false);  // the serial number always comes from the pager

  const bool dual = inPagerGroup(pagerType(), PagerGroup::DualFrequency);
  // The second frequency controls show only on dual frequency types whose support list has item 1
  // picked.
  const bool second = dual && view_.selected("cb_supportDualFreq") == 1;
  for (auto control : {view::kFrequency2Group, view::kDualFreqMenuLabel, std::string_view("cb_dualFreqMenu")})
    view_.setVisible(control, second);
  view_.setCaption(view::kFrequencyGroup, second ? "Primary Frequency (MHz)" : "Frequency (MHz)");

  const bool model = inPagerGroup(pagerType(), PagerGroup::ModelCaption);
  view_.setVisible(view::kModelCaption, model);
  view_.setVisible(view::kModelName, model);
  view_.setCaption(view::kModelCaption, "Pager Type : ");
  const ControlState& codeMode = view_.at("cb_codeMode");
  // The model name is the text of the code mode list's picked item, or blank when no valid item is
  // picked.
  view_.setCaption(view::kModelName, codeMode.selected >= 0 && codeMode.selected < static_cast<int>(codeMode.items.size())
                                         ? codeMode.items[static_cast<std::size_t>(codeMode.selected)]
                                         : std::string());

  view_.setVisible(view::kSequentialGroup, context_.sequentialMode);
  view_.setCaption(view::kInformationGroup, "Information");
  view_.setEnabled("cb_freqBand", false);
  view_.setEnabled("cb_nwBand", false);
}

// Called from the coding format store with the format it has just stored.
void CodePages::reloadDecoderTiming(int codingFormat, int nwBand) {
  // The band class follows the band split list as shown, not the store.
  storeDecoderTiming(store_, decoderTimingFor(codingFormat, nwBand, view_.selected("cb_freqBand"), pagerType()));
}

// Advances the stored inventory number and shows it, e.g. "ICN12345" becomes "ICN12346".
void CodePages::advanceInventoryNumber() {
  store_.setText(Setting::ICN, nextInventoryNumber(store_.text(Setting::ICN)));
  view_.setText("ed_ICN", store_.text(Setting::ICN));
}

void CodePages::serialNumberChanged() {
  // While the follow option is on, each serial number edit is copied only into the view's
  // inventory field; the store takes it when field 2 is stored.
  if (context_.inventoryFollowsSerial) view_.setText("ed_ICN", view_.text("ed_serialNumber"));
}

// Turning the option on copies the serial number into the view and the store at once; turning it
// off leaves the inventory number as it is.
void CodePages::inventoryFollowClicked() {
  context_.inventoryFollowsSerial = view_.checked(view::kInventoryFollow);
  if (!context_.inventoryFollowsSerial) return;
  view_.setText("ed_ICN", view_.text("ed_serialNumber"));
  store_.setText(Setting::ICN, view_.text("ed_serialNumber"));
}

}  // namespace kpps
