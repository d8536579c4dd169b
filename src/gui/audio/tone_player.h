#pragma once
// Plays tone sequences on the default audio output without holding up the
// window: the sink pulls the samples from a ToneGenerator as it needs them.
// A new sequence stops the one playing. Without an audio output the player
// says so (unavailable) and the window goes on.
#include <QAudio>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/operator.h"

class QAudioSink;

namespace kpps {

class ToneGenerator;

class TonePlayer : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSampleRate = 22050;

  explicit TonePlayer(QObject* parent = nullptr);
  ~TonePlayer() override;

  void play(const ToneSequence& tones);
  void stop();
  bool isPlaying() const { return !sink_.isNull(); }

  // The status-bar text when nothing can sound.
  static QString noDeviceText();

 signals:
  // The sequence could not be played: there is no audio output, or it failed.
  void unavailable(const QString& message);
  // The sequence has played to its end.
  void finished();

 private:
  void sinkStateChanged(QAudio::State state);

  QPointer<QAudioSink> sink_;  // owns the generator it reads
};

}  // namespace kpps
