/*
 * Builds the fixed prompt places for a pager type by starting from the layout A list, adding the
 * sixteen source prompts, then letting the type-32 or type-34 list overwrite entries setting by
 * setting. place() keeps one entry per setting, so a later list wins over an earlier one and a
 * setting the base lacks is appended. Type 35 is not merged: its start-up prompts and kept tables
 * come back as fixed spans.
 */
#include "codec/fixed_prompts.h"

namespace kpps {
namespace {

using S = Setting;

constexpr FixedPrompt kLayoutA[] = {
    {S::powerUpPrompt, 14, 0x1ae},        {S::disablePagerPrompt, 14, 0x1a0},
    {S::autoOnPrompt, 10, 0x0ec},         {S::setAlertPrompt, 10, 0x0f6},
    {S::setAudioPrompt, 10, 0x100},       {S::setSilentPrompt, 10, 0x10a},
    {S::setLockPrompt, 10, 0x114},        {S::setUnlockPrompt, 10, 0x11e},
    {S::deletePrompt, 10, 0x128},         {S::deleteAllPrompt, 10, 0x132},
    {S::addToNotebookPrompt, 10, 0x13c},  {S::printPrompt, 10, 0x146},
    {S::printAllPrompt, 10, 0x150},       {S::enableMaildropPrompt, 10, 0x15a},
    {S::disableMaildropPrompt, 10, 0x164}, {S::setTimeAlarmPrompt, 10, 0x16e},
    {S::setMsgAlarmPrompt, 10, 0x178},    {S::setOffPrompt, 10, 0x182},
    {S::goStatusPrompt, 10, 0x18c},       {S::duplicatePrompt, 10, 0x196},
    {S::standardAlertPrompt, 10, 0x1bc},  {S::pleasantAlertPrompt, 10, 0x1c6},
    {S::chirpAlertPrompt, 10, 0x1d0},     {S::noAlertPrompt, 10, 0x1da},
    {S::onPrompt, 6, 0x1e4},              {S::offPrompt, 6, 0x1ea},
    {S::setAlarmPrompt, 10, 0x1f0},       {S::noteBookPrompt, 10, 0x1fa},
    {S::memoryFullPrompt, 10, 0x204},     {S::setTimePrompt, 10, 0x20e},
};

// Type 32 moves the start-up texts and alert names and adds two prompts of its own; every layout A
// entry it does not name keeps its layout A place.
constexpr FixedPrompt kType32[] = {
    {S::powerUpPrompt, 14, 0x08e},       {S::disablePagerPrompt, 14, 0x080},
    {S::standardAlertPrompt, 10, 0x09c}, {S::pleasantAlertPrompt, 10, 0x0a6},
    {S::chirpAlertPrompt, 10, 0x0b0},    {S::noAlertPrompt, 10, 0x0ba},
    {S::type32Prompt0d0, 10, 0x0d0},     {S::type32Prompt0da, 10, 0x0da},
    {S::setAlarmPrompt, 10, 0x0e4},      {S::noteBookPrompt, 10, 0x0ee},
    {S::memoryFullPrompt, 10, 0x0f8},    {S::onPrompt, 6, 0x0c4},
    {S::offPrompt, 6, 0x0ca},
};

// Type 34 changes lengths as well as offsets, for example deletePrompt becomes 12 characters at
// 0x124 instead of 10 at 0x128.
constexpr FixedPrompt kType34[] = {
    {S::setAlertPrompt, 10, 0x0f6},        {S::setAudioPrompt, 10, 0x100},
    {S::setSilentPrompt, 10, 0x10a},       {S::addToNotebookPrompt, 10, 0x13c},
    {S::printAllPrompt, 10, 0x14e},        {S::enableMaildropPrompt, 10, 0x158},
    {S::disableMaildropPrompt, 10, 0x162}, {S::setTimeAlarmPrompt, 10, 0x16c},
    {S::setMsgAlarmPrompt, 10, 0x176},     {S::setOffPrompt, 10, 0x180},
    {S::goStatusPrompt, 10, 0x18a},        {S::duplicatePrompt, 10, 0x194},
    {S::pleasantAlertPrompt, 10, 0x1c2},   {S::chirpAlertPrompt, 10, 0x1cc},
    {S::noAlertPrompt, 10, 0x1d6},         {S::setAlarmPrompt, 10, 0x1ec},
    {S::setTimePrompt, 10, 0x210},         {S::deletePrompt, 12, 0x124},
    {S::deleteAllPrompt, 12, 0x130},       {S::disablePagerPrompt, 12, 0x19e},
    {S::autoOnPrompt, 8, 0x0ec},           {S::setLockPrompt, 8, 0x114},
    {S::setUnlockPrompt, 8, 0x11c},        {S::printPrompt, 8, 0x146},
    {S::standardAlertPrompt, 8, 0x1ba},    {S::memoryFullPrompt, 8, 0x208},
    {S::onPrompt, 6, 0x1e0},               {S::offPrompt, 6, 0x1e6},
};

constexpr FixedPrompt kType35[] = {
    {S::powerUpPrompt, 18, 0x0ec},
    {S::disablePagerPrompt, 18, 0x0fe},
};

// Fields run setting, offset, length, unlike FixedPrompt's setting, length, offset; the 0x13f
// table is 320 bytes long.
constexpr KeptBlock kType35Tables[] = {
    {S::type35Table137, 0x137, 2},  {S::type35Table13b, 0x13b, 2}, {S::type35Table13f, 0x13f, 320},
    {S::type35Table27f, 0x27f, 64}, {S::type35Table2bf, 0x2bf, 32},
};

// Linear search by setting: a match is overwritten where it stands, so list order is kept;
// otherwise the place is appended.
void place(std::vector<FixedPrompt>& places, const FixedPrompt& p) {
  for (FixedPrompt& q : places)
    if (q.setting == p.setting) {
      q = p;
      return;
    }
  places.push_back(p);
}

void sourcePlaces(std::vector<FixedPrompt>& places, int pagerType) {
  // Source m sits at 0x218 + 8(m-1), so m=3 gives 0x228; for type 32, sources 1-8 start at 0 and
  // 9-16 at 0x040, so m=9 gives 0x040 and m=16 gives 0x078.
  for (int m = 1; m <= 16; ++m) {
    std::size_t offset = 0x218 + 8 * std::size_t(m - 1);
    if (pagerType == 32) offset = m <= 8 ? 8 * std::size_t(m - 1) : 0x040 + 8 * std::size_t(m - 9);
    place(places, {nthSetting(S::source1Prompt, m - 1), 8, offset});
  }
}

}  // namespace

// Only types 32 and 34 have override lists; any other type, 35 included, gets the layout A list
// plus the sources.
std::vector<FixedPrompt> fixedPromptPlaces(int pagerType) {
  std::vector<FixedPrompt> places(std::begin(kLayoutA), std::end(kLayoutA));
  sourcePlaces(places, pagerType);
  if (pagerType == 32)
    for (const FixedPrompt& p : kType32) place(places, p);
  if (pagerType == 34)
    for (const FixedPrompt& p : kType34) place(places, p);
  return places;
}

std::span<const FixedPrompt> type35PromptPlaces() { return kType35; }
std::span<const KeptBlock> type35Tables() { return kType35Tables; }

}  // namespace kpps
