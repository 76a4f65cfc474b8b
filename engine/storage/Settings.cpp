#include "engine/storage/Settings.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.xml";
constexpr const char* kRootElement = "settings";
constexpr const char* kValueElement = "value";
constexpr const char* kKeyAttribute = "key";
// The game's progress takes a few kilobytes. Anything much larger was not written by the game, and reading
// it whole could exhaust the memory.
constexpr std::size_t kLargestFile = 1 << 20;
// A damaged file is kept as settings.xml.damaged, the one before it as .damaged-2, and so on; a device that
// keeps failing does not fill up with them.
constexpr std::size_t kDamagedCopiesKept = 3;
constexpr const char* kDamagedSuffix = ".damaged";

// The name of the copy-th newest damaged file, from 1.
std::string asideName(std::size_t copy) {
  const std::string first = std::string(kFileName) + kDamagedSuffix;
  return copy == 1 ? first : first + "-" + std::to_string(copy);
}

// The number of a damaged copy by its name: 1 for settings.xml.damaged, n for settings.xml.damaged-n,
// nothing for a name of another kind. Earlier versions of the game numbered them oldest first.
std::optional<std::size_t> copyNumber(std::string_view name) {
  const std::string first = asideName(1);
  if (name == first) return 1;
  if (!name.starts_with(first + "-")) return std::nullopt;
  const std::string_view digits = name.substr(first.size() + 1);
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::size_t number = SIZE_MAX;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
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

// Closes the file without losing the errno of what went wrong before.
void closeAfterFailure(FileLayer& files, int file) {
  const int error = errno;
  files.close(file);
  errno = error;
}

bool writeAll(FileLayer& files, int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = files.write(file, bytes);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the file new, so that nothing already at its name is written through: neither a link nor a second
// name of a file elsewhere, planted there, nor a pipe, nor what a kill left behind.
int createNew(FileLayer& files, const std::string& path) {
  constexpr int kNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const int file = files.open(path, kNew);
  if (file >= 0 || errno != EEXIST) return file;
  if (files.remove(path) != 0 && errno != ENOENT) return -1;
  return files.open(path, kNew);
}

// True once the bytes are on the disk in a new file; otherwise errno tells why not.
bool writeDurably(FileLayer& files, const std::string& path, std::string_view bytes) {
  const int file = createNew(files, path);
  if (file < 0) return false;
  if (!writeAll(files, file, bytes) || files.sync(file) != 0) {
    closeAfterFailure(files, file);
    return false;
  }
  return files.close(file) == 0;
}

}  // namespace

Settings::Settings(std::string folder, std::shared_ptr<FileLayer> files)
    : folder_(std::move(folder)), files_(files ? std::move(files) : FileLayer::disk()) {
  std::string bytes;
  Reading reading = read(bytes);
  if (reading == Reading::Failed) {
    logError(format("Cannot read %s (%s); trying once more", path(), std::strerror(errno)));
    reading = read(bytes);
  }
  if (reading == Reading::Failed) {
    unreadable_ = true;
    logError(format("Cannot read %s (%s); playing on from the defaults, and saving nothing over it", path(),
                    std::strerror(errno)));
  } else if (reading == Reading::TooLarge || (reading == Reading::Done && !parse(bytes))) {
    values_.clear();
    setAside();
  }
}

std::string Settings::path() const { return inFolder(kFileName); }

Settings::Reading Settings::read(std::string& bytes) const {
  bytes.clear();
  const int file = files_->open(path(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return errno == ENOENT || errno == ENOTDIR ? Reading::NoFile : Reading::Failed;
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t got = files_->read(file, buffer);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      closeAfterFailure(*files_, file);
      return Reading::Failed;
    }
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
    if (bytes.size() > kLargestFile) {
      files_->close(file);
      return Reading::TooLarge;
    }
  }
  // Everything was read; a failure to let go of the file changes nothing.
  files_->close(file);
  return Reading::Done;
}

bool Settings::parse(const std::string& bytes) {
  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size())) return false;
  const pugi::xml_node root = document.child(kRootElement);
  for (const pugi::xml_node element : root.children(kValueElement)) {
    values_[element.attribute(kKeyAttribute).value()] = element.text().get();
  }
  return !root.empty();
}

std::string Settings::inFolder(const std::string& name) const {
  return std::filesystem::path(folder_) / name;
}

void Settings::setAside() {
  damagedFileInPlace_ = !moveDamagedFileAside();
  if (!damagedFileInPlace_) {
    logError(format("Cannot make sense of %s; it is kept as %s", path(), inFolder(asideName(1))));
  } else if (!std::exchange(setAsideFailed_, true)) {
    // Every flush tries again, as a folder that could not be written may be so again.
    logError(format("Cannot make sense of %s, nor set it aside: %s", path(), std::strerror(errno)));
  }
}

bool Settings::moveDamagedFileAside() {
  std::vector<FileLayer::Entry> copies;
  if (files_->list(folder_, asideName(1), copies) != 0) return false;
  std::erase_if(copies, [](const FileLayer::Entry& entry) { return !copyNumber(entry.name); });
  // Newest first; of copies made at one moment, the one of the lower number, as this version names them.
  std::ranges::sort(copies, [](const FileLayer::Entry& a, const FileLayer::Entry& b) {
    if (a.modified != b.modified) return a.modified > b.modified;
    return copyNumber(a.name) < copyNumber(b.name);
  });
  // The damaged file takes the first place, and the newest of the copies the places after it. Every other
  // copy goes; one that cannot go now goes at the next set-aside, or is moved over.
  std::vector<std::string> kept;
  for (const FileLayer::Entry& copy : copies) {
    if (kept.size() + 1 < kDamagedCopiesKept) {
      kept.push_back(copy.name);
    } else {
      files_->remove(inFolder(copy.name));
    }
  }
  const auto move = [&](std::string& name, const std::string& to) {
    if (files_->rename(inFolder(name), inFolder(to)) != 0) return false;
    name = to;
    return true;
  };
  // From the last place to the first, so that no copy is moved over one that stays. A newer one that stands
  // in the way first moves to a number that no copy had.
  for (std::size_t index = kept.size(); index-- > 0;) {
    const std::string place = asideName(index + 2);
    if (kept[index] == place) continue;
    for (std::size_t newer = 0; newer < index; ++newer) {
      if (kept[newer] != place) continue;
      std::size_t free = kDamagedCopiesKept + 1;
      while (std::ranges::any_of(copies, [&](const auto& copy) { return copy.name == asideName(free); }))
        ++free;
      if (!move(kept[newer], asideName(free))) return false;
    }
    if (!move(kept[index], place)) return false;
  }
  return files_->rename(path(), inFolder(asideName(1))) == 0 || errno == ENOENT;
}

bool Settings::getBool(const std::string& key) const { return text(key) == "true"; }

int Settings::getInt(const std::string& key) const {
  const std::string digits = text(key).value_or("");
  int value = 0;
  // A number too large for an int is as large as one can be, rather than nothing at all.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec ==
      std::errc::result_out_of_range)
    value = digits.starts_with('-') ? INT_MIN : INT_MAX;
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

void Settings::batch(const std::function<void()>& changes) {
  ++batches_;
  changes();
  if (--batches_ == 0 && std::exchange(flushHeldBack_, false)) flush();
}

void Settings::flush() {
  if (batches_ > 0) {
    flushHeldBack_ = true;
    return;
  }
  if (!changed_ || unreadable_) return;
  flushOwed_ = true;
  if (damagedFileInPlace_) setAside();
  if (damagedFileInPlace_) return;

  std::error_code folderError;
  std::filesystem::create_directories(folder_, folderError);
  if (folderError) {
    saveFailed(format("Cannot save %s: %s", path(), folderError.message()));
    return;
  }
  const std::string temporary = path() + ".new";
  if (!writeDurably(*files_, temporary, toXml(values_))) {
    saveFailed(format("Cannot save %s: %s", path(), std::strerror(errno)));
    files_->remove(temporary);
    return;
  }
  if (files_->rename(temporary, path()) != 0) {
    saveFailed(format("Cannot save %s: %s", path(), std::strerror(errno)));
    files_->remove(temporary);
    return;
  }
  // Until the folder is synced, a power loss may bring the old file back; so the next flush tries again.
  if (files_->syncFolder(folder_) != 0) {
    saveFailed(format("Cannot save %s for certain: %s", path(), std::strerror(errno)));
    return;
  }
  if (std::exchange(saveFailing_, false)) logError(format("Saved %s again", path()));
  changed_ = flushOwed_ = false;
}

void Settings::retryFailedFlush() {
  if (flushOwed_) flush();
}

void Settings::saveFailed(const std::string& why) {
  if (!std::exchange(saveFailing_, true)) logError(why);
}

}  // namespace engine
