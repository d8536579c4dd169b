#pragma once
// Where the program keeps its own few settings between runs (serial line,
// work folder, software password): one named key holding named values. The
// application backs it with a per-user settings file, the tests with memory.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kpps {

class PersistedSettingsStore {
 public:
  virtual ~PersistedSettingsStore() = default;

  // Whether the key holds any value yet (false on a clean account).
  virtual bool keyExists() const = 0;

  // A value by name; nullopt when it is missing or not of the asked type.
  virtual std::optional<std::string> getString(std::string_view name) const = 0;
  virtual std::optional<int> getInteger(std::string_view name) const = 0;

  // Writing a value creates the key when it is missing.
  virtual void setString(std::string_view name, std::string_view value) = 0;
  virtual void setInteger(std::string_view name, int value) = 0;
};

// A store in memory, for tests and for runs that must not touch the user's
// settings.
class MemorySettingsStore : public PersistedSettingsStore {
 public:
  using Value = std::variant<std::string, int>;

  bool keyExists() const override { return !values_.empty(); }
  std::optional<std::string> getString(std::string_view name) const override;
  std::optional<int> getInteger(std::string_view name) const override;
  void setString(std::string_view name, std::string_view value) override;
  void setInteger(std::string_view name, int value) override;

  const std::map<std::string, Value, std::less<>>& values() const { return values_; }
  void erase(std::string_view name);

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace kpps
