/*
 * Supplies the drop-down items of the General and Code pages. fillFixedLists loads the lists that
 * never depend on the pager, including the alert mode and pattern lists for all sixteen codes and
 * four sources. loadCodeTypeLists picks the coding formats and each code row's type choices from
 * the pager type, the firmware and the converter mode. CodePages::applyPagerTypeLayout calls it.
 */
#include "editor/code_page_lists.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/pager_types.h"
#include "editor/pager_groups.h"
#include "editor/view_names.h"

namespace kpps {
namespace {

using Items = std::vector<std::string>;

const Items kDisableEnable = {"Disable", "Enable"};

const std::vector<std::pair<const char*, Items>>& fixedGeneralLists() {
  static const std::vector<std::pair<const char*, Items>> lists = {
      {"cb_deafPager", {"Standard", "Deaf"}},
      {"cb_noSequentialInc", {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {"cb_newAlertMenu", {"No", "Yes"}},
      {"cb_onOffDuty", kDisableEnable},
      {"cb_dualFreqMenu", kDisableEnable},
      {"cb_supportDualFreq", kDisableEnable},
      {"cb_freqBand",
       {"VHF D (High)", "VHF A (Low)", "VHF B (Low)", "VHF C (Low)", "UHF A (Low)", "UHF B (Low)", "900 MHz",
        "UHF C (Low)"}},
      {"cb_nwBand", {"Wide", "Narrow"}},
      {"cb_nwBandCombo", {"None", "Combo"}},
      {"cb_PLL_Type", {"HI8107", "MB15E03", "NPC5170", "FS8107 / FS8108"}},
      {"cb_codeMode", {"Kestra Lumen", "Kestra Vanta", "Kestra Orrin"}},
      {"cb_supporthomeid", kDisableEnable},
      {"cb_supportrtcupdate", kDisableEnable},
      {"cb_supportlongalert", kDisableEnable},
      {"cb_SupportSecure", {"No supported", "Supported Msg AES"}},
  };
  return lists;
}

const Items kAlertModes = {"1", "2", "3", "4", "5", "6"};
// Index-aligned with the pattern numbers of alertPatternTones: PL8 at index 8 is the custom tune.
const Items kAlertPatterns = {"STD", "PL1", "PL2", "PL3", "PL4", "PL5", "PL6", "PL7",
                              "PL8", "UG1", "UG2", "UG3", "UG4", "UG5", "UG6", "UG7"};
const Items kAllCodeTypes = {"Individual", "Group", "Mail Drop"};
// Without Mail Drop, for rows whose codes can only be Individual or Group.
const Items kPersonalCodeTypes = {"Individual", "Group"};
const Items kMailDropOnly = {"Mail Drop"};
const Items kAllCodingFormats = {"POCSAG 512", "POCSAG 1200", "POCSAG 2400"};
const Items kSlowCodingFormats = {"POCSAG 512", "POCSAG 1200"};

bool newerListType(int type) { return hasNewerLayout(type); }

}  // namespace

void fillFixedLists(EditorView& view) {
  for (const auto& [control, items] : fixedGeneralLists()) view.setItems(control, items);
  // 16 codes times 4 sources: 64 mode lists and 64 pattern lists.
  for (int code = 1; code <= 16; ++code)
    for (int source = 1; source <= 4; ++source) {
      view.setItems(view::alertControl("cb_alertMode", code, source), kAlertModes);
      view.setItems(view::alertControl("cb_alertPattern", code, source), kAlertPatterns);
    }
}

void loadCodeTypeLists(EditorView& view, int pagerType, const EditorContext& context) {
  auto setCodeTypes = [&view](int first, int last, const Items& items) {
    for (int code = first; code <= last; ++code) view.setItems(view::codeControl("cb_codeType", code), items);
  };
  // Newer layouts offer every format and return before any firmware or converter rule applies.
  if (newerListType(pagerType)) {
    view.setItems("cb_codingFormat", kAllCodingFormats);
    setCodeTypes(1, 8, kAllCodeTypes);
    setCodeTypes(9, 16, kPersonalCodeTypes);
    return;
  }
  // Firmware without 2400-baud paging.
  const bool slow = context.hasAnyFirmware(firmware_set::kNo2400Baud);
  view.setItems("cb_codingFormat", slow ? kSlowCodingFormats : kAllCodingFormats);
  setCodeTypes(1, 4, kAllCodeTypes);
  // Runs after codes 1 to 4 get every type, so these rows override them; code 2 offers Mail Drop
  // alone, matching the value storeCodeRowField forces.
  if (pagerType == 35) {
    setCodeTypes(1, 1, kPersonalCodeTypes);
    setCodeTypes(2, 2, kMailDropOnly);
    setCodeTypes(3, 4, kPersonalCodeTypes);
  }
  if (inPagerGroup(pagerType, PagerGroup::SixCode)) setCodeTypes(5, 6, kPersonalCodeTypes);
  // Converter mode sets rows 5 to 16, overriding the six-code choice for rows 5 and 6.
  if (context.converterMode != kConverterOff) {
    setCodeTypes(5, 8, kAllCodeTypes);
    setCodeTypes(9, 16, kPersonalCodeTypes);
  }
}

}  // namespace kpps
