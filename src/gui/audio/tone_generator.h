#pragma once
// The PCM samples of a tone sequence, made as the audio sink reads them:
// 16-bit signed mono at the rate given, a sine for each tone with short
// ramps at its ends (no clicks between notes) and silence for 0 Hz.
#include <QIODevice>

#include "app/operator.h"

namespace kpps {

class ToneGenerator : public QIODevice {
  Q_OBJECT
 public:
  ToneGenerator(ToneSequence tones, int sampleRate, QObject* parent = nullptr);

  int sampleRate() const { return sampleRate_; }
  // Samples of the whole sequence, and of those not read yet.
  qint64 totalSamples() const { return totalSamples_; }
  qint64 samplesLeft() const { return totalSamples_ - position_; }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  qint64 samplesOf(const Tone& tone) const;
  qint16 sample(const Tone& tone, qint64 n, qint64 length) const;

  ToneSequence tones_;
  int sampleRate_;
  qint64 totalSamples_ = 0;
  qint64 position_ = 0;      // samples read so far
  std::size_t tone_ = 0;     // the tone being read
  qint64 inTone_ = 0;        // samples of it read so far
};

}  // namespace kpps
