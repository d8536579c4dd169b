#pragma once
// Default values of the decoder parameter block, shared by the default set,
// the decode step (which resets some values to write) and the encoders of
// layouts D to H (which always write the default option bytes).
#include "settings/settings_store.h"

namespace kpps {

struct DecoderSettingValue {
  Setting setting;
  int value;
};

// The option bytes 0x68 (RAM 0x0BC5) and 0x85 (RAM 0x0BC6) as the eight
// Reserved values to write.
inline constexpr DecoderSettingValue kDefaultOptionValues[] = {
    {Setting::cpbPsd_Reserved0_bit7, 0},    {Setting::cpbPsd_Reserved0_bit6, 1},
    {Setting::cpbPsd_Reserved0_bit5, 1},    {Setting::cpbPsd_Reserved0_bit4, 0},
    {Setting::cpbPsd_Reserved0_bit3210, 8}, {Setting::cpbPsd_Reserved1_bit7, 1},
    {Setting::cpbPsd_Reserved1_bit654, 0},  {Setting::cpbPsd_Reserved1_bit3210, 5},
};

// The rest of the default set that does not depend on other settings.
inline constexpr DecoderSettingValue kDefaultDecoderValues[] = {
    {Setting::rfOffBs, 0},
    {Setting::rfOffQc, 0},
    {Setting::rfWake1Bs, 1},
    {Setting::rfWake1Qc, 0},
    {Setting::rfWake2Bs, 1},
    {Setting::rfWake2Qc, 1},
    {Setting::rfWake3Bs, 1},
    {Setting::rfWake3Qc, 0},
    {Setting::rfOffDutyBs, 1},
    {Setting::rfOffDutyQc, 0},
    {Setting::preAllowErr, 2},
    {Setting::scAllowErr, 2},
    {Setting::s3AllowLost, 2},
    {Setting::s5AllowLost, 3},
    {Setting::msgAllowErr, 2},
    {Setting::cpwPreamble_Scan_Bitnum, 576},
    {Setting::cpwNonSync_Sleep_Bitnum, 544},
    {Setting::cpwNonSync_Scan_Bitnum, 32},
    {Setting::cpwSC_1st_Lost_Sleep_Bitnum, 496},
    {Setting::cpwSrch_SC_Sleep_Bitnum, 480},
    {Setting::cpwSrch_SC_Bitnum, 64},
    {Setting::frameFix, 1},
    {Setting::spurSwitch, 0},
};

inline constexpr int kDefaultPreAllowErr = 2;

}  // namespace kpps
