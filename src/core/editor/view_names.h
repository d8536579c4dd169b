#pragma once
// Object names of the controls the editor rules show, hide or caption that
// carry no FieldId (labels, groups, buttons), and the names built from a
// code number. The window's widgets use exactly these names.
#include <array>
#include <string>
#include <string_view>

namespace kpps::view {

// Code-row controls, by code number 1 to 16.
std::string codeControl(std::string_view prefix, int code);        // "ed_code" 3 -> "ed_code03"
std::string alertControl(std::string_view prefix, int code, int source);  // "cb_alertMode03_2"
std::string keySelector(int code, int source);                     // "ed_Decryptkey03B"
std::string longAlertCheck(int code);                              // "ck_Long_Alert_Capcode3"
// Per Code page (1 to 4) column headings.
std::string pageLabel(std::string_view prefix, int codePage);      // "lb_functions" 2 -> "lb_functions2"

// General page.
inline constexpr std::string_view kFrequencyGroup = "gb_frequency1";
inline constexpr std::string_view kFrequency2Group = "gb_frequency2";
inline constexpr std::string_view kDualFreqMenuLabel = "lb_dualFreqMenu";
inline constexpr std::string_view kModelCaption = "infolb_cus1";
inline constexpr std::string_view kModelName = "infolb_cus2";
inline constexpr std::string_view kSequentialGroup = "gb_noSequentialInc";
inline constexpr std::string_view kInformationGroup = "gb_mfg1";
inline constexpr std::string_view kCode1Copy = "ed_Code1_tmp";
inline constexpr std::string_view kInventoryFollow = "chkInventoryFollowSn";
inline constexpr std::string_view kPersonalMemory = "ed_persMemSizeString";
inline constexpr std::string_view kMaildropMemory = "ed_persMaildropString";

// Lists the pager-type layout hides on every type, each with its label "lb_" + name.
inline constexpr std::array kAlwaysHiddenGeneral = {
    "cb_PLL_Type",          "cb_nwBandCombo", "cb_supporthomeid", "cb_supportrtcupdate",
    "cb_supportlongalert",  "cb_supportDualFreq", "cb_codeMode",  "cb_SupportSecure",
};

// Column headings of the Code pages, "prefix" + page number 1 to 4.
inline constexpr std::string_view kFunctionsHeading = "lb_functions";
inline constexpr std::string_view kLongAlertLabel = "lb_longAlert";
inline constexpr std::string_view kOnOffDutyHeading = "lb_onOffDuty";
inline constexpr std::array kNewAlertHeadings = {"lb_fixAlert", "lb_interruptVib", "lb_crescendo",
                                                 "lb_alertMode", "lb_alertPattern"};
inline constexpr std::string_view kSourceHeading = "lb_sources";
inline constexpr std::string_view kKeySelectorHeading = "lb_Decryptkey";

// Alert and More Features controls switched by the General page options.
inline constexpr std::array kOutOfRangeControls = {"lb_OutOfRangeSource", "cb_OutOfRangeSource"};
inline constexpr std::array kTimeUpdateControls = {"gb_TimeUpdateCapcode", "lb_TimeUpdateCapcode",
                                                   "ed_TimeUpdateCapcode", "cb_TimeUpdateCapcodeEnable"};
inline constexpr std::array kLongAlertPeriodControls = {"lb_Long_Alert_Period", "cs_Long_Alert_Period_m",
                                                        "cs_Long_Alert_Period_s"};
// Controls that only make sense while a personal code exists.
inline constexpr std::array kPersonalCodeControls = {"cb_showMemFull", "cb_individualMessageAlarm"};

// "Play tone" buttons of the four Code pages.
inline constexpr std::array kListenButtons = {"listenBtn01", "listenBtn02", "listenBtn03", "listenBtn04"};

}  // namespace kpps::view
