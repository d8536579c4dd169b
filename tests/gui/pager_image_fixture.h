#pragma once
// What the window tests put into a virtual type-177 pager and take back out
// of it: a programmed pager's image and the settings a read decodes from one.
#include <memory>
#include <string>
#include <vector>

#include <QtGlobal>

#ifndef Q_MOC_RUN
#include "codec/codec.h"
#include "codeplug/band_split.h"
#include "codeplug/codeplug.h"
#include "defaults/defaults.h"
#include "files/codeplug_file.h"
#include "link/exchange.h"
#include "virtual_pager.h"
#endif

namespace kpps::test {

// The codeplug a programmed type-177 pager holds: the factory defaults at
// 152.4 MHz, code 1 Individual with `code1` (functions "AAAA") and, when
// given, the inventory number. Its bytes add up to 0xFF as a pager keeps them.
inline std::vector<Byte> programmedPagerImage(const std::string& code1, const std::string& inventoryNumber = {}) {
  Codeplug codeplug;
  codeplug.image.setPagerType(177);
  codeplug.image.at(head::kPagerType) = 177;
  codeplug.image.at(head::kVersion) = kOwnVersionBytes[0];
  codeplug.image.at(head::kVersion + 1) = kOwnVersionBytes[1];
  loadDefaultSettings(codeplug, 177);
  SettingsStore& store = codeplug.store;
  store.setText(Setting::frequency, "152.40000");
  store.setText(Setting::frequency2, "152.40000");
  store.set(Setting::freqBand, bandOfFrequency(152'400'000));
  store.setText(Setting::code01, code1);
  store.setText(Setting::function01, "AAAA");
  store.set(Setting::codeType01, 0);
  if (!inventoryNumber.empty()) store.setText(Setting::ICN, inventoryNumber);
  if (encodeImage(codeplug) != Result::Ok) qFatal("the test codeplug does not encode");
  std::vector<Byte> image(codeplug.image.all().begin(), codeplug.image.all().begin() + codeplug.image.size());
  if (image.empty()) qFatal("the test codeplug has no image");
  image.back() = 0;
  image.back() = Byte(0xFF - sum8(image));
  return image;
}

// A virtual type-177 pager holding the image, storing a block in 50 ms.
inline std::unique_ptr<sim::VirtualPager> startProgrammedPager(sim::PagerConfig config) {
  config.pagerType = 177;
  config.storeTime = Millis{50};
  auto pager = std::make_unique<sim::VirtualPager>(config);
  std::string error;
  if (!pager->start(error)) qFatal("virtual pager: %s", error.c_str());
  return pager;
}

// A pager's image decoded as this program decodes a read.
inline std::unique_ptr<Codeplug> decoded(const sim::VirtualPager& pager) {
  auto codeplug = std::make_unique<Codeplug>();
  const std::vector<Byte> bytes = pager.image();
  std::copy(bytes.begin(), bytes.end(), codeplug->image.all().begin());
  codeplug->image.setPagerType(177);
  loadDefaultSettings(*codeplug, 177);
  if (decodeImage(*codeplug) != Result::Ok) qWarning("the pager's image does not decode");
  return codeplug;
}

}  // namespace kpps::test
