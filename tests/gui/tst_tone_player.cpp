// The tone preview: the samples the generator makes, and the player in the
// window, which never holds up the event loop and says so in the status bar
// when there is no sound device. Where pulseaudio is installed and no sound
// server is named, the test starts one of its own with a null sink and the
// tones play into it; ctest runs it once more with no server to reach.
#include <QAudioSink>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "audio/tone_generator.h"
#include "audio/tone_player.h"
#include "editor_fixture.h"
#include "main_status_bar.h"

#ifndef Q_MOC_RUN
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "editor/alert_tones.h"
#endif

using namespace kpps;
using namespace kpps::test;

namespace {

constexpr int kRate = TonePlayer::kSampleRate;

std::vector<qint16> samplesOf(ToneGenerator& generator, qint64 chunk) {
  std::vector<qint16> samples;
  QByteArray bytes;
  while (!generator.atEnd()) {
    const QByteArray part = generator.read(chunk);
    if (part.isEmpty()) break;
    bytes += part;
  }
  samples.resize(std::size_t(bytes.size()) / 2);
  std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
  return samples;
}

// Sign changes in [from, to): about twice the frequency times the length.
int signChanges(const std::vector<qint16>& s, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++changes;
  return changes;
}

qint64 samplesIn(int ms) { return qint64(ms) * kRate / 1000; }

// A sound server of the test's own whose only output is a null sink.
class PrivateSoundServer {
 public:
  ~PrivateSoundServer() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
    process_.waitForFinished(1000);
  }

  // Starts it and names it to this process; false when there is no
  // pulseaudio or a server is named already.
  bool start() {
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty() || qEnvironmentVariableIsSet("PULSE_SERVER") || !dir_.isValid()) return false;
    const QString socket = dir_.filePath("native");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir_.path());
    env.insert("HOME", dir_.path());
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program, {"-n", "--daemonize=no", "--exit-idle-time=30", "--log-level=error", "--use-pid-file=no",
                             "--disallow-exit", "--disable-shm=yes", "-L",
                             "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                             "module-null-sink sink_name=kpps_tone_test"});
    if (!process_.waitForStarted(5000)) return false;
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i) QTest::qWait(100);
    if (!QFile::exists(socket)) return false;
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    return true;
  }

 private:
  QTemporaryDir dir_;
  QProcess process_;
};

}  // namespace

class TonePlayerTest : public QObject {
  Q_OBJECT
  EditorFixture f;
  PrivateSoundServer server;

  bool hasSound() const { return !QMediaDevices::defaultAudioOutput().isNull(); }
  QString activity() const { return f.window->mainStatusBar()->panel(0)->text(); }

 private slots:
  void initTestCase() {
    if (server.start()) qInfo("playing into a null sink of a sound server of our own");
  }
  void cleanup() { f.window.reset(); }

  void generatorSoundsEachToneAndRest() {
    ToneGenerator generator({{1300, 187}, {0, 62}, {800, 750}}, kRate);
    QVERIFY(generator.open(QIODevice::ReadOnly));
    const qint64 tone1 = samplesIn(187), rest = samplesIn(62), tone2 = samplesIn(750);
    QCOMPARE(generator.totalSamples(), tone1 + rest + tone2);
    QCOMPARE(generator.bytesAvailable(), 2 * generator.totalSamples());

    const std::vector<qint16> s = samplesOf(generator, 4096);
    QCOMPARE(qint64(s.size()), tone1 + rest + tone2);
    QVERIFY(generator.atEnd());
    QCOMPARE(generator.bytesAvailable(), qint64(0));

    const auto restBegin = std::size_t(tone1), restEnd = std::size_t(tone1 + rest);
    for (std::size_t i = restBegin; i < restEnd; ++i) QCOMPARE(s[i], qint16(0));
    // Each tone has its pitch (within a couple of crossings) and never clips.
    const int expected1 = 2 * 1300 * 187 / 1000, expected2 = 2 * 800 * 750 / 1000;
    QVERIFY(std::abs(signChanges(s, 0, restBegin) - expected1) <= 3);
    QVERIFY(std::abs(signChanges(s, restEnd, s.size()) - expected2) <= 3);
    const auto [low, high] = std::minmax_element(s.begin(), s.end());
    QVERIFY(*high > 5000 && *high < 32767);
    QVERIFY(*low < -5000 && *low > -32768);
    // Tones start and end softly, so notes do not click against each other.
    QVERIFY(std::abs(s.front()) < 100);
    QVERIFY(std::abs(s[restBegin - 1]) < 1000);
  }

  void generatorGivesTheSameSamplesInAnyPieces() {
    const ToneSequence tune = pleasingTuneTones("E9E9E9E0E4E4E4E4E4E4E4E4E4E4E4E4");
    ToneGenerator whole(tune, kRate), pieces(tune, kRate);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QVERIFY(pieces.open(QIODevice::ReadOnly));
    // An odd size leaves no half sample behind.
    QVERIFY(samplesOf(whole, 1 << 20) == samplesOf(pieces, 7));
  }

  void eventLoopTurnsWhileATunePlays() {
    f.open();
    TonePlayer* player = f.window->tonePlayer();
    int ticks = 0;
    QTimer counter;
    connect(&counter, &QTimer::timeout, [&ticks] { ++ticks; });
    counter.start(10);

    const ToneSequence oneSecond = pleasingTuneTones(defaultPleasingAlertTune());
    f.window->op().playTones(oneSecond);
    if (hasSound()) {
      qInfo("a sound device is present: the tune plays on it");
      QVERIFY(player->isPlaying());
      // Another play replaces the first: one sink at a time.
      f.window->op().playTones(oneSecond);
      QVERIFY(player->isPlaying());
      QTRY_VERIFY(ticks >= 10);
      QTRY_COMPARE(player->findChildren<QAudioSink*>().size(), qsizetype(1));
      player->stop();
      QVERIFY(!player->isPlaying());

      // A short tune plays to its end and lets the sink go.
      QSignalSpy finished(player, &TonePlayer::finished);
      f.window->op().playTones({{1300, 100}, {0, 50}, {800, 100}});
      QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 10000);
      QCOMPARE(finished.size(), 1);
      QTRY_VERIFY(player->findChildren<QAudioSink*>().isEmpty());
      QVERIFY(f.dialogs->shown.empty());
    } else {
      qInfo("no sound device: the status bar says so and the window goes on");
      QVERIFY(!player->isPlaying());
      QCOMPARE(activity(), TonePlayer::noDeviceText());
      f.window->op().playTones(oneSecond);  // a second try is no different
      QCOMPARE(activity(), TonePlayer::noDeviceText());
      QTRY_VERIFY(ticks >= 10);
      QVERIFY(f.dialogs->shown.empty());  // a notice, not a box to answer
    }
  }

  void playToneButtonPlaysTheChosenPattern() {
    f.open();
    f.load();
    f.window->pages()->setCurrentIndex(1);
    f.focus("cb_alertPattern01_1");
    auto* list = f.control<QComboBox>("cb_alertPattern01_1");
    QTest::keyClick(list, Qt::Key_End);  // "UG7"
    auto* play = f.control<QPushButton>("listenBtn01");
    QVERIFY(play->isEnabled());
    QSignalSpy unavailable(f.window->tonePlayer(), &TonePlayer::unavailable);
    std::vector<ToneSequence> played;
    f.window->op().setTonePlayer([&played, player = f.window->tonePlayer()](const ToneSequence& tones) {
      played.push_back(tones);
      player->play(tones);
    });
    QTest::mouseClick(play, Qt::LeftButton);
    QCOMPARE(played.size(), std::size_t(1));
    QVERIFY(played[0] == (ToneSequence{{2730, 2000}, {2730, 2000}}));
    if (hasSound()) {
      qInfo("a sound device is present: the pattern plays on it");
      QVERIFY(f.window->tonePlayer()->isPlaying());
      f.window->tonePlayer()->stop();
    } else {
      qInfo("no sound device: the click ends in the status bar notice");
      QCOMPARE(unavailable.size(), 1);
      QCOMPARE(activity(), TonePlayer::noDeviceText());
    }
  }
};

QTEST_MAIN(TonePlayerTest)
#include "tst_tone_player.moc"
