#pragma once
// The program's persisted settings in a QSettings INI file (on Linux
// ~/.config/Malvoria/Kestra PPS.ini).
//
// The values live under one key whose name contains backslashes and the
// slashes of a date ("...\PPS\R081200 - 2021/05/14"). QSettings treats both
// characters as group separators, which would split the name into nested
// groups. The key is therefore kept as ONE INI group whose name is the key
// name with '%', '\' and '/' percent-encoded (%25, %5C, %2F); groupOfKey()
// and keyOfGroup() convert between the two. (QSettings escapes the group name
// once more when it writes the file.)
#include <QString>
#include <memory>

#include "app/persisted_settings_store.h"

class QSettings;

namespace kpps {

class QtSettingsStore : public PersistedSettingsStore {
 public:
  // The user's settings file.
  QtSettingsStore();
  // A given INI file (tests, portable runs).
  explicit QtSettingsStore(const QString& iniFile);
  ~QtSettingsStore() override;

  bool keyExists() const override;
  std::optional<std::string> getString(std::string_view name) const override;
  std::optional<int> getInteger(std::string_view name) const override;
  void setString(std::string_view name, std::string_view value) override;
  void setInteger(std::string_view name, int value) override;

  QString fileName() const;

  static QString groupOfKey(std::string_view keyName);
  static std::string keyOfGroup(const QString& group);

 private:
  std::optional<QVariant> value(std::string_view name) const;
  void setValue(std::string_view name, const QVariant& value);

  std::unique_ptr<QSettings> settings_;
  QString group_;
};

}  // namespace kpps
