/*
 * Puts a counted fault between the game's storage and the disk. Each override names its operation
 * to next(), which records and counts it and says whether it goes wrong; a faulty one ends in
 * refuse(), the others go on to FileLayer. They share one count and one trace, which arm() starts
 * afresh.
 */
#include "tests/support/FaultyFiles.h"

#include <filesystem>

namespace marrowpine::testing {
namespace {

std::string nameOf(const std::string& path) { return std::filesystem::path(path).filename(); }

}  // namespace

void FaultyFiles::arm(int nth, Fault fault, int error) {
  nth_ = nth;
  fault_ = fault;
  error_ = error;
  counted_ = 0;
  struck_ = stopped_ = false;
  lasting_.clear();
  trace_.clear();
}

std::optional<FaultyFiles::Fault> FaultyFiles::next(std::string operation) {
  trace_.push_back(operation);
  if (stopped_) return Fault::Stop;
  if (operation == lasting_) return Fault::Lasting;
  // Raised before it is compared: with nth 3, two calls pass and the third strikes. The count goes
  // on past it, so a plain failure strikes once, and the 0 of disarm() is never met.
  if (++counted_ != nth_) return std::nullopt;
  struck_ = true;
  stopped_ = fault_ == Fault::Stop;
  if (fault_ == Fault::Lasting) lasting_ = operation;
  return fault_;
}

int FaultyFiles::refuse() {
  // A stop reports EIO, whatever error arm() was given.
  errno = stopped_ ? EIO : error_;
  return -1;
}

int FaultyFiles::open(const std::string& path, int flags) {
  return next("open " + nameOf(path)) ? refuse() : FileLayer::open(path, flags);
}

ssize_t FaultyFiles::read(int file, std::span<char> into) {
  return next("read") ? refuse() : FileLayer::read(file, into);
}

ssize_t FaultyFiles::write(int file, std::string_view bytes) {
  // Read before next(), which sets stopped_ in the striking call itself. So only that write leaves
  // its first half, 5 bytes of 10, and later ones leave nothing.
  const bool wasStopped = stopped_;
  const auto fault = next("write");
  if (!fault) return FileLayer::write(file, bytes);
  // Killed in the middle of it.
  if (*fault == Fault::Stop && !wasStopped) FileLayer::write(file, bytes.substr(0, bytes.size() / 2));
  return refuse();
}

int FaultyFiles::sync(int file) { return next("sync") ? refuse() : FileLayer::sync(file); }

int FaultyFiles::close(int file) {
  // The handle goes in any case, as it would with a process that ends.
  const auto fault = next("close");
  const int closed = FileLayer::close(file);
  return fault ? refuse() : closed;
}

int FaultyFiles::rename(const std::string& from, const std::string& to) {
  return next("rename " + nameOf(to)) ? refuse() : FileLayer::rename(from, to);
}

int FaultyFiles::remove(const std::string& path) {
  return next("remove " + nameOf(path)) ? refuse() : FileLayer::remove(path);
}

int FaultyFiles::list(const std::string& folder, std::string_view prefix, std::vector<Entry>& entries) {
  return next("list") ? refuse() : FileLayer::list(folder, prefix, entries);
}

int FaultyFiles::syncFolder(const std::string& folder) {
  return next("sync folder") ? refuse() : FileLayer::syncFolder(folder);
}

}  // namespace marrowpine::testing
