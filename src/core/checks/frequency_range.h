#pragma once
// The frequency range check: do the receiver frequencies of the store lie in
// the selected band split? Run before a save and before programming; the
// range message (-104) prints the limits of the selected band.
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/operator.h"
#include "common/result_codes.h"
#include "settings/settings_store.h"

namespace kpps {

// Serial numbers from this one on belong to pagers of the new VHF band B,
// whose band 2 reaches from 152 to 163 MHz.
inline constexpr std::string_view kNewVhfBandBSerial = "ANNPKCA000";

// Whether band 2 is the wide one for the pager type: pagers of family 8
// whose serial number (compared byte by byte as text) is not below
// kNewVhfBandBSerial, or for which no serial number has been read in the
// current programming operation (nullopt; a save never has one).
bool newVhfBandB(int pagerType, std::optional<std::string_view> pagerSerial);

// The limits the range message shows for the selected band of the pager
// type; 0 and 0 for an index outside 0 to 7.
void loadBandLimits(int band, int pagerType, std::optional<std::string_view> pagerSerial, MessageArgs& args);

// Result::Ok when `frequency` (and `frequency2` of the dual-frequency types) lies in
// the band `freqBand`, else -104 with the band's limits in args. Shows
// nothing and changes nothing. `pagerType` is the image's type for a save
// and the identified type when programming.
int checkFrequencyRange(const SettingsStore& store, int pagerType, std::optional<std::string_view> pagerSerial,
                        MessageArgs& args);

}  // namespace kpps
