#pragma once
// Counts how often the stored preferences reach the disk: each whole write of
// the file ends in a rename onto its name, which inotify reports. A change
// made in one save shows as one write; a change split over two saves shows
// as two, and a kill between them would keep only the first.

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/platform/player_prefs.h"

namespace fighter::menutest {

class PrefsWriteCounter {
 public:
  PrefsWriteCounter() : file_(engine::PlayerPrefs::FilePath().filename().string()) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) inotify_add_watch(fd_, engine::PlayerPrefs::FilePath().parent_path().c_str(), IN_MOVED_TO);
  }
  ~PrefsWriteCounter() {
    if (fd_ >= 0) close(fd_);
  }
  PrefsWriteCounter(const PrefsWriteCounter&) = delete;
  PrefsWriteCounter& operator=(const PrefsWriteCounter&) = delete;

  [[nodiscard]] bool ok() const { return fd_ >= 0; }

  /// Writes of the preferences file since the last call.
  int Take() {
    int writes = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t length = read(fd_, buffer, sizeof buffer);
      if (length <= 0) break;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && file_ == event->name) ++writes;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return writes;
  }

 private:
  std::string file_;
  int fd_ = -1;
};

}  // namespace fighter::menutest
