// The stored progress: bools and ints by key, in one XML file. A set is seen at once by every get, but
// reaches the file only with a flush. A key that was never set reads as false or 0.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/FileLayer.h"

namespace engine {

class Settings {
 public:
  // Reads the folder's settings file, through `files` (the disk when null). A file that was read but makes
  // no sense, or is far larger than the game ever writes, counts as empty and is set aside. One that cannot
  // be read is tried once more; if it still cannot, the game plays on from the defaults and leaves the file
  // as it is, saving nothing.
  explicit Settings(std::string folder, std::shared_ptr<FileLayer> files = nullptr);

  bool getBool(const std::string& key) const;
  // The number at the start of the text; one beyond an int's range reads as the nearest end of it.
  int getInt(const std::string& key) const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  // The value as the file spells it ("true", "12"), if the key is set.
  std::optional<std::string> text(const std::string& key) const;
  // Replaces the file in one move, so that a kill, a power loss or a full disk leaves the old one. Failures
  // are logged, and the next flush tries again.
  void flush();
  // Runs `changes` with every flush held back, then flushes once if any was asked for, so that the file
  // gets all of the changes or none. Batches may nest: the outermost one flushes.
  void batch(const std::function<void()>& changes);
  // Flushes again if the last flush that was asked for has not reached the file; otherwise touches no file.
  // For the last moments before the process may be ended without a word, such as going to the background.
  void retryFailedFlush();

 private:
  enum class Reading { Done, NoFile, Failed, TooLarge };

  void set(const std::string& key, std::string value);
  std::string path() const;
  Reading read(std::string& bytes) const;
  bool parse(const std::string& bytes);
  // Moves a damaged file out of the way, where someone may still rescue it, and logs what became of it.
  void setAside();
  // Keeps the damaged file and the newest of the copies before it, by when each was last changed, and
  // removes every other copy. Gives false, with errno telling why, when the file could not be moved; then
  // every copy that should stay is still there.
  bool moveDamagedFileAside();
  // The path of a file in the folder.
  std::string inFolder(const std::string& name) const;
  // Logs the first of a run of failed saves; a folder that cannot be written would fill the log otherwise.
  void saveFailed(const std::string& why);

  std::string folder_;
  std::shared_ptr<FileLayer> files_;
  std::map<std::string, std::string> values_;
  bool changed_ = false;
  bool damagedFileInPlace_ = false;
  bool setAsideFailed_ = false;
  bool unreadable_ = false;
  int batches_ = 0;
  bool flushHeldBack_ = false;
  bool saveFailing_ = false;
  // A flush was asked for and has not yet been done.
  bool flushOwed_ = false;
};

}  // namespace engine
