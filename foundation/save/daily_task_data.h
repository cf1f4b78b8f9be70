#pragma once
// Progress of one daily mission, and the day's missions by id in the order
// they were first touched (the order the save text keeps).

#include <deque>
#include <utility>

namespace fighter {

struct DailyTaskData {
  int number = 0;          ///< progress count
  bool isClaimed = false;  ///< reward taken

  friend bool operator==(const DailyTaskData&, const DailyTaskData&) = default;
};

/// Mission id -> progress, in insertion order. References stay valid until Clear().
class DailyTaskTable {
 public:
  using Entry = std::pair<int, DailyTaskData>;

  /// The entry for `id`, or nullptr.
  [[nodiscard]] DailyTaskData* Find(int id) {
    for (auto& entry : entries_) {
      if (entry.first == id) return &entry.second;
    }
    return nullptr;
  }
  [[nodiscard]] const DailyTaskData* Find(int id) const { return const_cast<DailyTaskTable*>(this)->Find(id); }
  /// The entry for `id`, added as `initial` when missing.
  DailyTaskData& GetOrAdd(int id, DailyTaskData initial = {}) {
    if (DailyTaskData* found = Find(id)) return *found;
    return entries_.emplace_back(id, initial).second;
  }
  /// Sets the entry for `id`; a new id goes last.
  void Set(int id, DailyTaskData value) { GetOrAdd(id) = value; }
  void Clear() { entries_.clear(); }

  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }

  friend bool operator==(const DailyTaskTable&, const DailyTaskTable&) = default;

 private:
  std::deque<Entry> entries_;
};

}  // namespace fighter
