#include "tone_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include "tone_generator.h"

namespace kpps {
namespace {
constexpr int kTailMs = 50;
}  // namespace

TonePlayer::TonePlayer(QObject* parent) : QObject(parent) {}

TonePlayer::~TonePlayer() { stop(); }

QString TonePlayer::noDeviceText() { return tr("No sound device: the alert tone cannot be played."); }

void TonePlayer::play(const ToneSequence& tones) {
  stop();
  if (tones.empty()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isNull() || !device.isFormatSupported(format)) {
    emit unavailable(noDeviceText());
    return;
  }
  auto* sink = new QAudioSink(device, format, this);
  auto* generator = new ToneGenerator(tones, kSampleRate, sink);
  generator->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  sink_ = sink;
  connect(sink, &QAudioSink::stateChanged, this, &TonePlayer::sinkStateChanged);
  sink->start(generator);
  if (sink_ && sink->error() != QAudio::NoError) {
    stop();
    emit unavailable(noDeviceText());
  }
}

void TonePlayer::stop() {
  if (!sink_) return;
  QAudioSink* sink = sink_;
  sink_ = nullptr;
  sink->disconnect(this);
  sink->stop();
  // Possibly from inside the sink's own signal: it goes once that is over.
  sink->deleteLater();
}

void TonePlayer::sinkStateChanged(QAudio::State state) {
  if (!sink_) return;
  const QAudio::Error error = sink_->error();
  if (error != QAudio::NoError && error != QAudio::UnderrunError) {
    stop();
    emit unavailable(noDeviceText());
  } else if (state == QAudio::StoppedState) {
    stop();
    emit finished();
  } else if (state == QAudio::IdleState) {
    // The generator has nothing more, but the output may still hold up to
    // a buffer of it: let that sound before the sink goes.
    const qint64 bufferedMs = qint64(sink_->bufferSize()) * 1000 / (kSampleRate * 2);
    QTimer::singleShot(int(bufferedMs) + kTailMs, this, [this, sink = sink_] {
      if (sink_ != sink || !sink_) return;  // a newer play or a stop came first
      stop();
      emit finished();
    });
  }
}

}  // namespace kpps
