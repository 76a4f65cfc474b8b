// The stored progress: bools and ints by key, in one XML file. A set is seen at once by every get, but
// reaches the file only with a flush. A key that was never set reads as false or 0.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class Settings {
 public:
  // Reads the folder's settings file. One that cannot be read counts as empty and is set aside.
  explicit Settings(std::string folder);

  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  // The value as the file spells it ("true", "12"), if the key is set.
  std::optional<std::string> text(const std::string& key) const;
  // Replaces the file in one move, so that a kill or a full disk leaves the old one. Failures are logged.
  void flush();

 private:
  void set(const std::string& key, std::string value);
  std::string path() const;
  bool load();
  // Moves an unreadable file out of the way, where someone may still rescue it.
  void setAside();

  std::string folder_;
  std::map<std::string, std::string> values_;
  bool changed_ = false;
  bool unreadableFileInPlace_ = false;
};

}  // namespace engine
