/*
 * Turns a wanted receiver frequency in hertz into synthesiser settings and image bytes. A band
 * table fills both receivers' records from the freqBand setting and writes the control and
 * reference bytes. A search then reads one record's type, side, IF, reference and multiplier back
 * from the store, chooses N and R, and stores them with setSynthRecord. prepareSynthesiser sets
 * the main type and searches the main receiver, then the second for dual-frequency pager types.
 * All state passes through the settings store, so the writers of words and bytes only encode what
 * the last band table and search left in the records.
 */
#include "codec/synth_search.h"

#include <cmath>
#include <optional>

#include "codec/codec_tables.h"
#include "codeplug/field_writer.h"
#include "codeplug/frequency_text.h"
#include "codeplug/pager_types.h"
#include "common/result_codes.h"

namespace kpps {
namespace {

// One row of a band table: what both records take and the two bytes written.
struct BandRow {
  // type and multiplier are copied into each record; setSynthRecord also mirrors the main record's
  // type into PLL_Type.
  int type, multiplier;
  int ifHz, referenceHz, stepHz;
  // Both bytes are written whole to synthControl and synthReference, and the low bits of reference
  // also become the record's correction, so the record and the image agree.
  Byte control, reference;
};

// Band 6 rows pair a 45 MHz IF with a 12.8 MHz reference; every other row pairs 21.4 MHz with
// 20.95 MHz.
constexpr BandRow kType1Vhf{1, 1, 21'400'000, 20'950'000, 2500, 0x20, 0x52};
constexpr BandRow kType1Band6{1, 1, 45'000'000, 12'800'000, 6250, 0x88, 0x12};
constexpr BandRow kType0Vhf{0, 2, 21'400'000, 20'950'000, 12500, 0x39, 0x42};
constexpr BandRow kType0Uhf{0, 4, 21'400'000, 20'950'000, 12500, 0x3b, 0x42};
constexpr BandRow kType2Band6{2, 4, 45'000'000, 12'800'000, 12500, 0x9b, 0x22};
constexpr BandRow kType3Vhf{3, 1, 21'400'000, 20'950'000, 6250, 0x28, 0x72};
constexpr BandRow kType3Uhf{3, 4, 21'400'000, 20'950'000, 12500, 0x3b, 0x72};
constexpr BandRow kType3Band6{3, 6, 45'000'000, 12'800'000, 12500, 0x9d, 0x32};

enum class Table { Type1, Type0And2, Type3 };

// Bands 0 to 3 take the VHF rows; 4, 5 and 7 take the UHF rows, and band 6 has rows of its own.
bool isVhf(int band) { return band >= 0 && band <= 3; }

// A band outside 0 to 7 gives no row, so runBandTable then keeps the record parameters and writes
// no bytes. For example, band 2 in the Type3 table gives kType3Vhf.
std::optional<BandRow> rowOf(Table table, int band) {
  if (band < 0 || band > 7) return std::nullopt;
  switch (table) {
    case Table::Type1: return band == 6 ? kType1Band6 : kType1Vhf;
    case Table::Type0And2: return band == 6 ? kType2Band6 : isVhf(band) ? kType0Vhf : kType0Uhf;
    case Table::Type3: return band == 6 ? kType3Band6 : isVhf(band) ? kType3Vhf : kType3Uhf;
  }
  return std::nullopt;
}

void runBandTable(Codeplug& codeplug, Table table) {
  SettingsStore& store = codeplug.store;
  const int band = store.get(Setting::freqBand);
  // Band 0 puts both receivers on side 2 and every other band on side 0. For the main receiver,
  // setMainSide may later override this.
  const int side = band == 0 ? 2 : 0;
  const std::optional<BandRow> row = rowOf(table, band);
  // Both records get the same row, so after a band table the second receiver's parameters equal
  // the main's; N and R are left as they were.
  for (Receiver receiver : {Receiver::Main, Receiver::Second}) {
    SynthRecord record = synthRecord(store, receiver);
    if (row) {
      record.type = row->type;
      record.multiplier = row->multiplier;
      record.ifHz = row->ifHz;
      record.referenceHz = row->referenceHz;
      record.stepHz = row->stepHz;
      record.correction = bitsOf(row->reference, 0, 2);
    }
    record.side = side;
    setSynthRecord(store, receiver, record);
  }
  if (row) {
    FieldWriter out(codeplug.image, codeplug.offsets);
    out.set(Field::synthControl, row->control);
    out.set(Field::synthReference, row->reference);
  }
}

// Index of a value in one of the code tables of the synthesiser bytes; a
// value outside the table writes code 0.
template <std::size_t N>
int codeOf(const std::array<double, N>& table, int value) {
  // The tables hold doubles, so each entry is rounded before comparing; the first equal entry
  // gives the code.
  for (std::size_t i = 0; i < N; ++i)
    if (std::llround(table[i]) == value) return int(i);
  return 0;
}

// The main receiver's side follows the frequency for the lowest VHF band;
// the second receiver shares it.
void setMainSide(SettingsStore& store, std::int64_t hertz) {
  // Megahertz are truncated, so 138'500'000 Hz gives 138 and side 2. Outside 137 to 142 MHz the
  // band table's side stays.
  const std::int64_t mhz = hertz / 1'000'000;
  SynthRecord main = synthRecord(store, Receiver::Main);
  if (mhz >= 137 && mhz <= 142) main.side = 2;
  setSynthRecord(store, Receiver::Main, main);
  SynthRecord second = synthRecord(store, Receiver::Second);
  second.side = main.side;
  setSynthRecord(store, Receiver::Second, second);
}

// error is the distance from the wanted frequency; synthesised is the frequency that N and R
// actually give.
struct Candidate {
  std::int64_t n = 0;
  int r = 0;
  double error = 0;
  double synthesised = 0;
};

// N for a candidate R: the nearest whole count, halves rounded up.
Candidate candidateFor(double hertz, double signedIf, double reference, double prescaler, int multiplier,
                       int r) {
  // Worked for type 0 VHF with R 419: 20'950'000 / 8 / 419 = 6250, times multiplier 2 gives a
  // 12500 Hz step. For 152 MHz on side 0, x = (152'000'000 − 21'400'000) / 12500 = 10448 exactly,
  // so the result is synthesised back to 152'000'000.
  const double step = (reference / prescaler / r) * multiplier;
  const double x = (hertz + signedIf) / step;
  double n = std::floor(x);
  // A fraction of exactly one half rounds up, so x = 10.5 gives N = 11.
  if (x - n >= 0.5) n = std::ceil(x);
  const double synthesised = n * step - signedIf;
  return {std::int64_t(n), r, std::fabs(synthesised - hertz), synthesised};
}

// Bounds on the comparison frequency in hertz. high sets the smallest R tried and the lower bound
// sets the largest.
struct Limits {
  double high, middle, low;
};

// Finer bounds apply only to type 3 in bands 0 to 3, and band 1 keeps a higher lowest bound than
// bands 0, 2 and 3.
Limits comparisonLimits(int mainType, int band) {
  if (mainType != 3) return {12500, 10000, 8000};
  if (band == 1) return {6250, 5000, 4000};
  if (band == 0 || band == 2 || band == 3) return {6250, 5000, 2000};
  return {12500, 10000, 8000};
}

bool dualFrequencyType(int type) { return inTypeSet(type, kDualFrequency); }

}  // namespace

// Nine settings are read in a row from the receiver's first setting. The order must stay the same
// as the values array in setSynthRecord.
SynthRecord synthRecord(const SettingsStore& store, Receiver receiver) {
  const Setting first = receiver == Receiver::Main ? Setting::synthIfOffsetHz : Setting::synth2IfOffsetHz;
  auto at = [&](int i) { return store.get(nthSetting(first, i)); };
  // Order of the parameters as in derived.def.
  return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8)};
}

void setSynthRecord(SettingsStore& store, Receiver receiver, const SynthRecord& record) {
  const Setting first = receiver == Receiver::Main ? Setting::synthIfOffsetHz : Setting::synth2IfOffsetHz;
  const int values[] = {record.ifHz, record.referenceHz, record.stepHz, record.side,     record.type,
                        record.n,    record.r,           record.multiplier, record.correction};
  for (int i = 0; i < 9; ++i) store.set(nthSetting(first, i), values[i]);
  // PLL_Type follows only the main record; writing the second record leaves it alone.
  if (receiver == Receiver::Main) store.set(Setting::PLL_Type, record.type);
}

void bandTableType1(Codeplug& codeplug) { runBandTable(codeplug, Table::Type1); }
void bandTableType0And2(Codeplug& codeplug) { runBandTable(codeplug, Table::Type0And2); }
void bandTableType3(Codeplug& codeplug) { runBandTable(codeplug, Table::Type3); }

// Any type other than 1 or 3, even one outside 0 to 3, uses the table for types 0 and 2.
void bandTableOfType(Codeplug& codeplug, int type) {
  if (type == 1)
    bandTableType1(codeplug);
  else if (type == 3)
    bandTableType3(codeplug);
  else
    bandTableType0And2(codeplug);
}

bool searchSynthWords(Codeplug& codeplug, std::int64_t hertz, Receiver receiver) {
  SettingsStore& store = codeplug.store;
  if (hertz <= 0) return false;
  // The band table runs on every call, so the parameters always come fresh from freqBand, and a
  // type 1 main record gets the table for types 0 and 2 here.
  if (synthRecord(store, Receiver::Main).type == 3)
    bandTableType3(codeplug);
  else
    bandTableType0And2(codeplug);
  // The type is read again after the table. In the table for types 0 and 2, band 6 sets type 2 and
  // other bands set type 0.
  const int mainType = synthRecord(store, Receiver::Main).type;
  const Limits limits = comparisonLimits(mainType, store.get(Setting::freqBand));
  if (receiver == Receiver::Main) setMainSide(store, hertz);

  SynthRecord record = synthRecord(store, receiver);
  // A zero multiplier or reference would make the step zero or infinite in candidateFor.
  if (record.multiplier <= 0 || record.referenceHz <= 0) return false;
  const double prescaler = record.type == 2 ? 4 : 8;
  // On side 2 the synthesiser runs at f + IF; on any other side it runs at f − IF.
  const double signedIf = record.side == 2 ? record.ifHz : -double(record.ifHz);
  const double f = double(hertz);
  const double scaled = record.referenceHz / prescaler;
  const int m = record.multiplier;

  std::optional<Candidate> taken;
  // One pass over R: candidates within the window that beat the best so far
  // by at least 1 Hz; an exact match ends the pass.
  auto pass = [&](double highLimit, double lowLimit, double window) {
    // best starts one above the window, so the first candidate inside the window passes the `best
    // - 1` test.
    double best = window + 1;
    // Worked for type 0 VHF: scaled 2'618'750 and m 2. A high of 12500 gives first = 419 and a
    // middle of 10000 gives last = ceil(523.75) = 524. The lowest R gives the coarsest step.
    const int first = int(std::floor(scaled / (highLimit / m)));
    const int last = int(std::ceil(scaled / (lowLimit / m)));
    for (int r = std::max(first, 1); r <= last; ++r) {
      const Candidate c = candidateFor(f, signedIf, record.referenceHz, prescaler, m, r);
      // A candidate must win by at least 1 Hz, so for equal errors the smaller R is kept.
      if (std::fabs(c.synthesised - f) <= window && c.error <= best - 1) {
        taken = c;
        best = c.error;
        if (c.synthesised == f) break;
      }
    }
  };
  const double wideWindow = store.get(Setting::nwBand) == 1 ? 250 : 500;
  // The 100 Hz pass runs only for frequencies on the 1250 Hz grid or for type 3. The next pass
  // widens the window over the same R range, and the last pass moves to the larger R between
  // middle and low.
  if (hertz % 1250 == 0 || mainType == 3) pass(limits.high, limits.middle, 100);
  if (!taken) pass(limits.high, limits.middle, wideWindow);
  if (!taken) pass(limits.middle, limits.low, wideWindow);
  // On failure N and R are not stored, but the band table's and setMainSide's changes to the store
  // and the image remain.
  if (!taken) return false;

  record.n = int(taken->n);
  record.r = taken->r;
  setSynthRecord(store, receiver, record);
  return true;
}

bool searchSynthWordsType1(Codeplug& codeplug, std::int64_t hertz, Receiver receiver) {
  SettingsStore& store = codeplug.store;
  // The band table runs before the frequency check, so even a rejected frequency rewrites both
  // records and both bytes.
  bandTableType1(codeplug);
  if (hertz <= 0 || hertz % 2500 != 0) return false;
  const bool band6 = store.get(Setting::freqBand) == 6;
  // VHF tries a 2500 Hz step first and then 3125 Hz; band 6 tries 5000 Hz first and then 6250 Hz.
  const double low = band6 ? 5000 : 2500;
  const double high = band6 ? 6250 : 3125;
  if (receiver == Receiver::Main) setMainSide(store, hertz);

  SynthRecord record = synthRecord(store, receiver);
  if (record.multiplier <= 0 || record.referenceHz <= 0) return false;
  const double signedIf = record.side == 2 ? record.ifHz : -double(record.ifHz);
  const double f = double(hertz);
  const int m = record.multiplier;
  // Both tests measure the same distance, so a candidate is accepted when it lies under 499 Hz
  // from the wanted frequency.
  auto within = [&](const Candidate& c) { return std::fabs(c.synthesised - f) <= 500 && c.error < 499; };

  // The synthesiser cannot sit on the three 929-931 MHz half-megahertz points
  // with the finer comparison frequency.
  Candidate c = candidateFor(f, signedIf, record.referenceHz, 1, m,
                             int(std::ceil(record.referenceHz / (low / m))));
  // The first R is ceil(reference × m / low) with prescaler 1. For VHF, 20'950'000 / 2500 gives R
  // 8380 and an exact 2500 Hz step, so multiples of 2500 Hz come out exactly.
  const bool forbidden = c.synthesised == 929'500'000 || c.synthesised == 930'500'000 ||
                         c.synthesised == 931'500'000;
  if (!within(c) || forbidden) {
    // The fallback R is floor(reference × m / high). For VHF, 20'950'000 / 3125 gives R 6704 and a
    // 3125 Hz step.
    c = candidateFor(f, signedIf, record.referenceHz, 1, m, int(std::floor(record.referenceHz / (high / m))));
    if (!within(c)) return false;
  }
  record.n = int(c.n);
  record.r = c.r;
  setSynthRecord(store, receiver, record);
  return true;
}

// The type is stored first because searchSynthWords picks its band table from the main record's
// type.
int prepareSynthesiser(Codeplug& codeplug, int synthType) {
  SettingsStore& store = codeplug.store;
  SynthRecord main = synthRecord(store, Receiver::Main);
  main.type = synthType;
  setSynthRecord(store, Receiver::Main, main);

  auto search = [&](Setting text, Receiver receiver) {
    // The frequency texts are parsed with the hertz rounded up before the search.
    const std::int64_t hertz = frequencyHertzOfText(store.text(text), HertzRounding::Up);
    return synthType == 1 ? searchSynthWordsType1(codeplug, hertz, receiver)
                          : searchSynthWords(codeplug, hertz, receiver);
  };
  if (!search(Setting::frequency, Receiver::Main)) return Result::NotSynthesisable;
  // The second receiver is searched only when the image's pager type is dual-frequency; otherwise
  // its record is left unsearched.
  if (dualFrequencyType(codeplug.image.pagerType()) && !search(Setting::frequency2, Receiver::Second))
    return Result::NotSynthesisable;
  return 0;
}

void writeSynthWords(Codeplug& codeplug, Receiver receiver) {
  const SynthRecord record = synthRecord(codeplug.store, receiver);
  const std::uint32_t n = std::uint32_t(record.n);
  const std::uint32_t r = std::uint32_t(record.r);
  // Worked for type 0: N 10448 gives nWord 20896, and R 419 gives rWord 16 × 419 + 1 = 6705. Types
  // 1 and 2 replace these formulas below.
  std::uint32_t nWord = 2 * n, rWord = 16 * r + 1;
  if (record.type == 1) rWord = 2 * r + 0x10001;
  if (record.type == 2) {
    nWord = n * 128;
    rWord = r * 256 + 0x11;
  }
  FieldWriter out(codeplug.image, codeplug.offsets);
  const bool main = receiver == Receiver::Main;
  // Only the low 24 bits are kept, written big-endian as three bytes from offset 0 of the field.
  out.bigEndian(main ? Field::synthN : Field::synthN2, 0, 3, nWord & 0xFFFFFF);
  out.bigEndian(main ? Field::synthR : Field::synthR2, 0, 3, rWord & 0xFFFFFF);
}

// Bits 5-7 hold the IF code, bits 3-4 the step code and bits 0-2 the multiplier minus one, so a
// multiplier of 4 puts 3 there.
Byte controlByteOf(const SynthRecord& record) {
  return Byte((codeOf(kIfOffsetHz, record.ifHz) << 5) | (codeOf(kChannelStepHz, record.stepHz) << 3) |
              ((record.multiplier - 1) & 7));
}

// Bits 6-7 hold the reference code, bits 4-5 the type, bit 3 the second kept flag, bit 2 the first
// kept flag and bits 0-1 the correction.
Byte referenceByteOf(const SynthRecord& record, bool keptFlag1, bool keptFlag2) {
  return Byte((codeOf(kReferenceHz, record.referenceHz) << 6) | ((record.type & 3) << 4) |
              (keptFlag2 ? 0x08 : 0) | (keptFlag1 ? 0x04 : 0) | (record.correction & 3));
}

// Only the main record is encoded; the second receiver's parameters have no byte of their own
// here.
void writeControlByte(Codeplug& codeplug) {
  FieldWriter(codeplug.image, codeplug.offsets)
      .set(Field::synthControl, controlByteOf(synthRecord(codeplug.store, Receiver::Main)));
}

void writeReferenceByte(Codeplug& codeplug) {
  const SettingsStore& store = codeplug.store;
  FieldWriter(codeplug.image, codeplug.offsets)
      .set(Field::synthReference, referenceByteOf(synthRecord(store, Receiver::Main),
                                                  store.get(Setting::keptRefFlag1) != 0,
                                                  store.get(Setting::keptRefFlag2) != 0));
}

void writeInjectionSide(Codeplug& codeplug) {
  const int side = synthRecord(codeplug.store, Receiver::Main).side;
  // Side 2 writes 2; sides 0 and 1 both write 1.
  FieldWriter(codeplug.image, codeplug.offsets).set(Field::injectionSide, side == 2 ? 2 : 1, 1);
}

}  // namespace kpps
