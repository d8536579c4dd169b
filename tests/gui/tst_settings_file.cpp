/*
 * Checks QtSettingsStore against a real INI file in a temporary folder. Reading the communication
 * settings from a missing file writes one group holding eight default keys. Strings of every kind
 * read back unchanged through a second store on the same file. A value that is not a number reads
 * as absent until start-up rewrites the default. Group names are encoded so they hold no slash or
 * backslash. Every slot uses the one folder in dir_ and removes settings.ini first, so no test
 * sees another's file.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/qt_settings_store.h"
#include "app/comm_settings.h"

using namespace kpps;

class TestSettingsFile : public QObject {
  Q_OBJECT
 private slots:
  void keyIsOneGroupNamedAsTheKey();
  void stringsSurviveTheFile_data();
  void stringsSurviveTheFile();
  void unreadableIntegerIsMissing();
  void groupNameEncodingRoundTrips();

 private:
  QString iniPath() const { return dir_.filePath("settings.ini"); }
  QTemporaryDir dir_;
};

void TestSettingsFile::keyIsOneGroupNamedAsTheKey() {
  QFile::remove(iniPath());
  {
    QtSettingsStore store(iniPath());
    // Before the read there is no group for the key; readCommSettings fills in the defaults and so
    // creates it.
    QVERIFY(!store.keyExists());
    readCommSettings(store);
    QVERIFY(store.keyExists());
  }
  QSettings file(iniPath(), QSettings::IniFormat);
  const QStringList groups = file.childGroups();
  QCOMPARE(groups.size(), 1);
  // The group name on disk is encoded; keyOfGroup turns it back into the key name.
  QCOMPARE(QtSettingsStore::keyOfGroup(groups.front()), std::string(kSettingsKeyName));
  file.beginGroup(groups.front());
  QStringList names = file.childKeys();
  // childKeys gives no promised order, so the names are sorted before the comparison.
  names.sort();
  QCOMPARE(names, QStringList({"BaudRate", "DataSize", "Full Storage Wait", "Parity", "Port", "Software Password",
                               "StopBits", "WorkFiles Path"}));
  QCOMPARE(file.value("BaudRate").toInt(), 4800);
  QCOMPARE(file.value("Port").toString(), QString("COM1"));
}

void TestSettingsFile::stringsSurviveTheFile_data() {
  QTest::addColumn<QByteArray>("value");
  QTest::newRow("empty") << QByteArray("");
  QTest::newRow("comma") << QByteArray("/home/a,b");
  QTest::newRow("outer spaces") << QByteArray("  AB  ");
  // Control bytes next to characters that mean something in INI syntax: equals, semicolon, quote
  // and backslash.
  QTest::newRow("control characters") << QByteArray("\x10\x1f=;\"\\");
  // QSettings marks its own encoded values with a leading @, so a plain string that starts with
  // one must not be taken for such a value.
  QTest::newRow("at sign first") << QByteArray("@Variant(x)");
  QTest::newRow("device path") << QByteArray("\\\\.\\COM12");
  QTest::newRow("utf-8 path") << QByteArray("/home/j\xc3\xbcrgen/codeplugs");
}

void TestSettingsFile::stringsSurviveTheFile() {
  QFETCH(QByteArray, value);
  // The string is built from pointer and size, so the empty row and every byte keep their exact
  // length.
  const std::string text(value.constData(), static_cast<std::size_t>(value.size()));
  QFile::remove(iniPath());
  // The writing store is a temporary that ends with this statement, so the read below comes from a
  // second store opened on the same file.
  QtSettingsStore(iniPath()).setString("Software Password", text);
  QCOMPARE(QtSettingsStore(iniPath()).getString("Software Password"), std::optional<std::string>(text));
}

void TestSettingsFile::unreadableIntegerIsMissing() {
  QFile::remove(iniPath());
  QtSettingsStore store(iniPath());
  store.setString("BaudRate", "fast");
  // "fast" cannot be read as a number and gives an empty optional, the same as the Parity key that
  // was never written.
  QCOMPARE(store.getInteger("BaudRate"), std::optional<int>());
  QCOMPARE(store.getInteger("Parity"), std::optional<int>());
  // Start-up repairs it with the default.
  QCOMPARE(readCommSettings(store).bitRate, 4800);
  // A new store on the file reads 4800, so the repair was written to the file and not only
  // returned.
  QCOMPARE(QtSettingsStore(iniPath()).getInteger("BaudRate"), std::optional<int>(4800));
}

void TestSettingsFile::groupNameEncodingRoundTrips() {
  // The names hold percent escapes, a slash and a backslash, so a decoder that mixed up escapes
  // already in the name would fail the round trip.
  for (const std::string& name : {std::string(kSettingsKeyName), std::string("a%2Fb\\c/%"), std::string("%5C")}) {
    const QString group = QtSettingsStore::groupOfKey(name);
    QVERIFY(!group.contains('/'));
    QVERIFY(!group.contains('\\'));
    QCOMPARE(QtSettingsStore::keyOfGroup(group), name);
  }
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
