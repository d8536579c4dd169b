/*
 * Moves the prompt settings between the store and the image's packed prompt stream, and measures
 * the packed stream against its area. packPrompts maps each written prompt number to its setting
 * through the layout tables. It lets packOne choose a reference or a text record, builds the
 * stream in the shared packBuffer and copies the used bytes into the image. readPromptStream goes
 * the other way: it indexes the stream's records and sets each prompt's text and default flag.
 * checkPromptMemory measures by packing, so a check also rewrites the image's prompt area and may
 * rewrite prompt texts.
 */
#include "codec/prompts/prompt_codec.h"

#include <algorithm>
#include <array>

#include "app/operator.h"
#include "codec/prompts/default_prompts.h"
#include "codec/prompts/prompt_layouts.h"
#include "codec/prompts/prompt_stream.h"

namespace kpps {
namespace {

// Work buffer of the packer: larger than any stream the settings can make
// (123 prompts of at most 31 characters), so packing never allocates and
// an overlong stream is still measured in full.
std::array<Byte, 4096> packBuffer;

// The prompt area inside the image's meaningful bytes.
std::span<const Byte> promptArea(const Codeplug& codeplug, int pagerType) {
  // The area is cut to the bytes the image really has past 0xEC. An image of 300 bytes gives 300 -
  // 236 = 64 bytes, and one no longer than the offset gives 0.
  const int area = promptAreaSize(pagerType, codeplug.hasFirmware(Firmware::R0102));
  const int imageSize = int(codeplug.image.size());
  const int available = std::clamp(imageSize - kPromptAreaOffset, 0, area);
  return codeplug.image.span(std::size_t(kPromptAreaOffset), std::size_t(available));
}

// An empty or all-space text gives an empty view, so the leading search only runs once a non-space
// character is known to exist.
std::string_view trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return {};
  text = text.substr(0, end + 1);
  return text.substr(text.find_first_not_of(' '));
}

// A text that contains the marker anywhere becomes a one-byte reference record when the table has
// a built-in number for this prompt number. Otherwise the marker text is replaced in the store by
// the default text and packed as text. Every path sets the default flag, and a blank text is
// packed as one space.
void packOne(PromptWriter& writer, SettingsStore& store, Setting prompt, int number, int pagerType,
             int language, BuiltInTable table) {
  if (store.text(prompt).find(kDefaultMarker) != std::string::npos) {
    if (const std::optional<int> builtIn = builtInPromptNumber(table, language, number)) {
      writer.writeReference(*builtIn);
      setPromptDefaultFlag(store, prompt, true);
      return;
    }
    store.setText(prompt, defaultPromptText(language, prompt, pagerType));
  }
  setPromptDefaultFlag(store, prompt, false);
  const std::string_view text = trimmed(store.text(prompt));
  writer.writeText(text.empty() ? std::string_view(" ") : text, pagerType);
}

}  // namespace

int packPrompts(Codeplug& codeplug) {
  SettingsStore& store = codeplug.store;
  const int type = store.get(Setting::pagerType);
  const PromptLayoutInfo info = promptLayoutOf(type);
  const int language = store.get(Setting::internationalPrompt);
  const BuiltInTable table = packingTableOf(type);

  // The buffer is shared by every packing, so each one starts from all zeros.
  packBuffer.fill(0);
  PromptWriter writer(packBuffer);
  const int count = promptNumbersWritten(type, store.get(Setting::showSource) != 0);
  for (int n = 0; n < count; ++n)
    if (const std::optional<Setting> prompt = promptAt(info.numbering, n))
      packOne(writer, store, *prompt, n, type, language, table);

  // The final byte is the partly filled one that holds the next free bit, so finalIndex + 1 bytes
  // are copied: a stream ending inside byte 100 copies 101 bytes, capped at the area.
  const int finalIndex = writer.finalByteIndex();
  const int area = promptAreaSize(type, codeplug.hasFirmware(Firmware::R0102));
  const int used = std::min(finalIndex + 1, area);
  std::span<Byte> image = codeplug.image.span(std::size_t(kPromptAreaOffset), std::size_t(area));
  std::copy_n(packBuffer.begin(), used, image.begin());
  // Type 32 always clears the rest of its area; the others keep the old
  // bytes when the image says so.
  if (type == 32 || !codeplug.keepOldPromptBytes) std::fill(image.begin() + used, image.end(), Byte(0));
  return finalIndex;
}

void readPromptStream(SettingsStore& store, std::span<const Byte> area, int pagerType, bool legacyNumbering) {
  const PromptLayoutInfo info = promptLayoutOf(pagerType);
  const int language = store.get(Setting::internationalPrompt);
  const BuiltInTable table = readingTableOf(pagerType);
  constexpr int kFirstAfterZoom = 15;  // legacy streams skip Zoom In and Zoom Out

  PromptIndex index;
  index.build(area, info.lastIndexEntry);
  for (int k = 0; k < index.size(); ++k) {
    // With legacy numbering, record 15 becomes number 17, so the numbers 15 and 16 are never
    // filled.
    const int n = legacyNumbering && k >= kFirstAfterZoom ? k + 2 : k;
    const std::optional<Setting> prompt = promptAt(info.numbering, n);
    // The index can have more entries than the numbering, as with E11 indexed to 125 or 132;
    // reading stops at the first number past the numbering.
    if (!prompt) break;
    if (!index.at(k).reference) {
      store.setText(*prompt, index.readText(area, k, pagerType, promptDisplayLength(pagerType, n)));
      setPromptDefaultFlag(store, *prompt, false);
    } else if (builtInPromptNumber(table, language, n)) {
      // The stored built-in number is not shown; the table decides.
      store.setText(*prompt, kDefaultMarker);
      setPromptDefaultFlag(store, *prompt, true);
    } else {
      store.setText(*prompt, defaultPromptText(language, *prompt, pagerType));
      setPromptDefaultFlag(store, *prompt, false);
    }
  }
}

void readPackedPrompts(Codeplug& codeplug) {
  if (codeplug.image.size() <= std::size_t(kPromptAreaOffset)) return;  // no image to read
  const int type = codeplug.store.get(Setting::pagerType);
  readPromptStream(codeplug.store, promptArea(codeplug, type), type, false);
}

PromptMemoryCheck checkPromptMemory(Codeplug& codeplug, Operator* reporter) {
  PromptMemoryCheck result;
  // With packedPrompts off, nothing is packed and the default result comes back: fitting and not
  // measured.
  if (!codeplug.store.get(Setting::packedPrompts)) return result;
  const int type = codeplug.store.get(Setting::pagerType);
  result.measured = true;
  result.limit = promptAreaSize(type, codeplug.hasFirmware(Firmware::R0102)) - 1;
  result.finalByteIndex = packPrompts(codeplug);
  result.fits = result.finalByteIndex <= result.limit;
  if (!result.fits) {
    if (reporter) reporter->showMessage(Result::PromptsTooLarge);
    return result;
  }
  // This is the percentage of the limit used. For example, final byte 254 with limit 509 gives
  // 25400 / 509 = 49. A stream that does not fit leaves it at 0.
  result.gauge = result.finalByteIndex * 100 / result.limit;
  return result;
}

}  // namespace kpps
