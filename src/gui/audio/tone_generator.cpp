/*
 * Produces the samples on demand as a sequential, read-only device. The constructor sums each
 * tone's sample count. readData walks the tones with tone_ and inTone_, computes each sample from
 * its index, and counts the samples read in position_, which is where samplesLeft and
 * bytesAvailable come from.
 */
#include "tone_generator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kpps {
namespace {

// 30% of full 16-bit scale.
constexpr double kAmplitude = 0.3 * 32767;  // loud enough, well clear of clipping
constexpr int kRampMs = 3;
constexpr qint64 kBytesPerSample = 2;

}  // namespace

ToneGenerator::ToneGenerator(ToneSequence tones, int sampleRate, QObject* parent)
    : QIODevice(parent), tones_(std::move(tones)), sampleRate_(sampleRate) {
  for (const Tone& t : tones_) totalSamples_ += samplesOf(t);
}

qint64 ToneGenerator::samplesOf(const Tone& tone) const {
  // A negative duration counts as zero. For example, 100 ms at 22050 Hz gives 100 * 22050 / 1000 =
  // 2205 samples.
  return std::max(0, tone.durationMs) * qint64(sampleRate_) / 1000;
}

qint64 ToneGenerator::bytesAvailable() const { return samplesLeft() * kBytesPerSample + QIODevice::bytesAvailable(); }

qint16 ToneGenerator::sample(const Tone& tone, qint64 n, qint64 length) const {
  // A frequency at or above half the rate could not be carried, so it sounds as silence.
  if (tone.frequencyHz <= 0 || 2 * tone.frequencyHz >= sampleRate_) return 0;  // a rest, or beyond what the rate carries
  // 3 ms of samples, which is 66 at 22050 Hz. For tones shorter than two ramps it is capped at
  // half the tone.
  const qint64 ramp = std::min<qint64>(qint64(sampleRate_) * kRampMs / 1000, length / 2);
  const qint64 fromEdge = std::min(n, length - 1 - n);
  // The gain rises linearly from 0 at each end of the tone to 1 at the ramp's width.
  const double envelope = ramp > 0 && fromEdge < ramp ? double(fromEdge) / double(ramp) : 1.0;
  const double phase = 2 * std::numbers::pi * tone.frequencyHz * double(n) / sampleRate_;
  return qint16(std::lround(kAmplitude * envelope * std::sin(phase)));
}

qint64 ToneGenerator::readData(char* data, qint64 maxSize) {
  qint64 written = 0;
  // Stops when less than one whole sample fits, so an odd maxSize leaves its last byte unwritten.
  while (written + kBytesPerSample <= maxSize && tone_ < tones_.size()) {
    const Tone& tone = tones_[tone_];
    const qint64 length = samplesOf(tone);
    // A finished tone, or one of zero samples, moves on to the next without writing anything.
    if (inTone_ >= length) {
      ++tone_;
      inTone_ = 0;
      continue;
    }
    const qint16 value = sample(tone, inTone_, length);
    std::memcpy(data + written, &value, sizeof value);  // the sink's Int16 is in the machine's byte order
    written += kBytesPerSample;
    ++inTone_;
    ++position_;
  }
  return written;
}

// The device is read-only: any write is refused with -1.
qint64 ToneGenerator::writeData(const char*, qint64) { return -1; }

}  // namespace kpps
