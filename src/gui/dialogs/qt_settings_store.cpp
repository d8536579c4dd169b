/*
 * Keeps the program's settings in a QSettings INI file, all under one group whose name comes from
 * kSettingsKeyName when the store is built. Each read or write enters that group, acts, and leaves
 * it again, so settings_ is never left inside a group between calls. Every write is synced to disk
 * at once. Strings and integers are read through one optional-returning lookup, and a missing or
 * unconvertible value comes back as nullopt.
 */
#include "dialogs/qt_settings_store.h"

#include <QSettings>
#include <QStringList>

#include "app/comm_settings.h"

namespace kpps {

namespace {

// Passes the length explicitly, because a string_view need not end in a NUL.
QString keyOf(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Malvoria", "Kestra PPS")),
      group_(groupOfKey(kSettingsKeyName)) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)), group_(groupOfKey(kSettingsKeyName)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::fileName() const { return settings_->fileName(); }

QString QtSettingsStore::groupOfKey(std::string_view keyName) {
  QString group;
  for (const QChar c : keyOf(keyName)) {
    // '%' is encoded too, so a literal escape in a name survives the round trip. Example: "a%5Cb"
    // becomes "a%255Cb", and keyOfGroup reads "%25" as '%' and copies "5Cb" as is, giving back
    // "a%5Cb".
    if (c == u'%')
      group += "%25";
    else if (c == u'\\')
      group += "%5C";
    else if (c == u'/')
      group += "%2F";
    else
      group += c;
  }
  return group;
}

std::string QtSettingsStore::keyOfGroup(const QString& group) {
  QString key;
  for (qsizetype i = 0; i < group.size(); ++i) {
    // Near the end, mid() returns fewer than three characters, which never match, so a trailing
    // "%2" is copied unchanged.
    const QStringView code = QStringView(group).mid(i, 3);
    if (code == u"%25" || code == u"%5C" || code == u"%2F") {
      key += code == u"%25" ? u'%' : code == u"%5C" ? u'\\' : u'/';
      // Together with the loop's increment, this skips the two remaining characters of the escape.
      i += 2;
    } else {
      key += group[i];
    }
  }
  return key.toStdString();
}

bool QtSettingsStore::keyExists() const {
  settings_->beginGroup(group_);
  // A group that does not exist has no child keys, so this gives false.
  const bool any = !settings_->childKeys().isEmpty();
  settings_->endGroup();
  return any;
}

std::optional<QVariant> QtSettingsStore::value(std::string_view name) const {
  settings_->beginGroup(group_);
  const QVariant v = settings_->value(keyOf(name));
  settings_->endGroup();
  // An invalid QVariant means the key is absent.
  if (!v.isValid()) return std::nullopt;
  return v;
}

void QtSettingsStore::setValue(std::string_view name, const QVariant& value) {
  settings_->beginGroup(group_);
  settings_->setValue(keyOf(name), value);
  settings_->endGroup();
  // Syncs after each write so that the file on disk reflects every change at once.
  settings_->sync();
}

std::optional<std::string> QtSettingsStore::getString(std::string_view name) const {
  const auto v = value(name);
  // An unquoted comma in a hand-edited file reads as a list: not a string.
  if (!v || v->typeId() == QMetaType::QStringList) return std::nullopt;
  return v->toString().toStdString();
}

std::optional<int> QtSettingsStore::getInteger(std::string_view name) const {
  const auto v = value(name);
  if (!v) return std::nullopt;
  bool ok = false;
  // Text that is not a number yields nullopt rather than 0.
  const int n = v->toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

void QtSettingsStore::setString(std::string_view name, std::string_view value) {
  setValue(name, QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void QtSettingsStore::setInteger(std::string_view name, int value) { setValue(name, value); }

}  // namespace kpps
