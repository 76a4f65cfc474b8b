#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.xml";
constexpr const char* kRootElement = "settings";
constexpr const char* kValueElement = "value";
constexpr const char* kKeyAttribute = "key";

bool exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string toXml(const std::map<std::string, std::string>& values) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kRootElement);
  for (const auto& [key, value] : values) {
    pugi::xml_node element = root.append_child(kValueElement);
    element.append_attribute(kKeyAttribute) = key.c_str();
    element.text() = value.c_str();
  }
  std::ostringstream xml;
  document.save(xml, "  ");
  return xml.str();
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// True once the bytes are on the disk; otherwise errno tells why not.
bool writeDurably(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = writeAll(file, bytes) && fsync(file) == 0;
  return close(file) == 0 && written;
}

}  // namespace

Settings::Settings(std::string folder) : folder_(std::move(folder)) {
  if (exists(path()) && !load()) setAside();
}

std::string Settings::path() const { return std::filesystem::path(folder_) / kFileName; }

bool Settings::load() {
  pugi::xml_document document;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path(), ignored) || !document.load_file(path().c_str())) return false;
  const pugi::xml_node root = document.child(kRootElement);
  for (const pugi::xml_node element : root.children(kValueElement)) {
    values_[element.attribute(kKeyAttribute).value()] = element.text().get();
  }
  return !root.empty();
}

void Settings::setAside() {
  std::string aside = path() + ".damaged";
  for (int copy = 2; exists(aside); ++copy) aside = format("%s.damaged-%d", path(), copy);
  unreadableFileInPlace_ = std::rename(path().c_str(), aside.c_str()) != 0 && errno != ENOENT;
  logError(unreadableFileInPlace_
               ? format("Cannot read %s, nor set it aside: %s", path(), std::strerror(errno))
               : format("Cannot read %s; it is kept as %s", path(), aside));
}

bool Settings::getBool(const std::string& key) const { return text(key) == "true"; }

int Settings::getInt(const std::string& key) const {
  const std::string digits = text(key).value_or("");
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

void Settings::setBool(const std::string& key, bool value) { set(key, value ? "true" : "false"); }

void Settings::setInt(const std::string& key, int value) { set(key, std::to_string(value)); }

std::optional<std::string> Settings::text(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Settings::set(const std::string& key, std::string value) {
  std::string& stored = values_[key];
  if (stored == value) return;
  stored = std::move(value);
  changed_ = true;
}

void Settings::flush() {
  if (!changed_) return;
  if (unreadableFileInPlace_) setAside();
  if (unreadableFileInPlace_) return;

  // A folder that cannot be made shows in the write that follows.
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  const std::string temporary = path() + ".new";
  if (writeDurably(temporary, toXml(values_)) && std::rename(temporary.c_str(), path().c_str()) == 0) {
    changed_ = false;
    return;
  }
  logError(format("Cannot save %s: %s", path(), std::strerror(errno)));
  unlink(temporary.c_str());
}

}  // namespace engine
