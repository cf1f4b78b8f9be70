#pragma once
// A table of records made in the editor: rows in asset order and the name of
// the record field that is the primary key. Lookups by key compare with that
// field's own ordering (KeyValue::Compare).
//
// A record type provides
//   using KeyReader = KeyValue (*)(const Record&);
//   static KeyReader FindKeyField(std::string_view name);   // nullptr when no such field
//   static Record FromJson(const nlohmann::json& row);     // throws on a malformed row
//
// Returned record pointers point into `records`: they live as long as the
// table and its rows are not changed.

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/config/key_value.h"
#include "foundation/config/table_errors.h"
#include "foundation/framework/type_name.h"

namespace fighter {

namespace table_search {

/// Throws the error for a list/index/length that does not name a range of the list.
template <class Record>
void CheckRange(const std::vector<Record>* array, int index, int length) {
  if (array == nullptr) throw ArgumentMissingError("array");
  if (index < 0) throw ArgumentOutOfRangeError("index", "index is less than the lower bound of array.");
  if (length < 0) throw ArgumentOutOfRangeError("length", "Value has to be >= 0.");
  if (static_cast<long long>(index) + length > static_cast<long long>(array->size())) {
    throw InvalidArgumentError("index and length do not specify a valid range in array.");
  }
}

/// Linear search of [index, index + length): the first position whose key equals `value`, else -1.
template <class Record, class ResolveKey>
[[nodiscard]] int NormalSearch(const std::vector<Record>* array, int index, int length, const KeyValue& value,
                               ResolveKey&& resolveKey) {
  CheckRange(array, index, length);
  // The key field is looked up at the first key read, so an empty range reads nothing and fails nothing.
  decltype(resolveKey()) key = nullptr;
  for (int i = index; i < index + length; ++i) {
    if (key == nullptr) key = resolveKey();
    if (KeyValue::Compare(key((*array)[static_cast<std::size_t>(i)]), value) == 0) return i;
  }
  return -1;
}

/// Binary search of [index, index + length), which must be sorted by key
/// ascending: a position whose key equals `value`, else the bitwise
/// complement of the insertion point. A failing key read or comparison is
/// rethrown as InvalidOperationError("Comparing threw an exception.") around it.
template <class Record, class ResolveKey>
[[nodiscard]] int BinarySearch(const std::vector<Record>* array, int index, int length, const KeyValue& value,
                               ResolveKey&& resolveKey) {
  CheckRange(array, index, length);
  int lo = index;
  int hi = index + length - 1;
  try {
    decltype(resolveKey()) key = nullptr;
    while (lo <= hi) {
      if (key == nullptr) key = resolveKey();  // an unknown key field is a failed key read
      const int mid = lo + (hi - lo) / 2;
      const int order = KeyValue::Compare(key((*array)[static_cast<std::size_t>(mid)]), value);
      if (order == 0) return mid;
      if (order > 0) {
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
  } catch (const std::exception&) {
    throw InvalidOperationError("Comparing threw an exception.", std::current_exception());
  }
  return ~lo;
}

}  // namespace table_search

template <class Record>
class BNDataTable {
 public:
  using RecordType = Record;
  using KeyReader = typename Record::KeyReader;

  std::vector<Record> records;  ///< rows in asset order; a row's position is its index
  std::string primaryKeyName;   ///< the record field searched by key

  /// The first record, in list order, whose key equals `key`; nullptr when none.
  [[nodiscard]] const Record* GetRecord(const KeyValue& key) const {
    const int i = NormalSearch(0, count(), key);
    return i < 0 ? nullptr : &records[static_cast<std::size_t>(i)];
  }

  /// Every record whose key equals `key`, found by binary search (the rows
  /// must be sorted by key): the ones below the hit nearest first, then the
  /// hit and the ones above it. Empty when none.
  [[nodiscard]] std::vector<const Record*> GetRecords(const KeyValue& key) const {
    std::vector<const Record*> found;
    const int hit = BinarySearch(0, count(), key);
    if (hit < 0) return found;
    const KeyReader read = ResolveKey();
    for (int i = hit - 1; i >= 0 && KeyValue::Compare(read(at(i)), key) == 0; --i) found.push_back(&at(i));
    found.push_back(&at(hit));
    for (int i = hit + 1; i < count() && KeyValue::Compare(read(at(i)), key) == 0; ++i) found.push_back(&at(i));
    return found;
  }

  /// Linear search of [index, index + length); -1 when not found. Throws TableError kinds.
  [[nodiscard]] int NormalSearch(int index, int length, const KeyValue& value) const {
    return table_search::NormalSearch(&records, index, length, value, [this] { return ResolveKey(); });
  }
  /// Binary search of [index, index + length); ~insertion point when not found. Throws TableError kinds.
  [[nodiscard]] int BinarySearch(int index, int length, const KeyValue& value) const {
    return table_search::BinarySearch(&records, index, length, value, [this] { return ResolveKey(); });
  }

  /// True when `primaryKeyName` names a field of the record.
  [[nodiscard]] bool HasKeyField() const { return Record::FindKeyField(primaryKeyName) != nullptr; }
  /// The key of `record`; throws KeyCastError when `primaryKeyName` names no field.
  [[nodiscard]] KeyValue KeyOf(const Record& record) const { return ResolveKey()(record); }
  [[nodiscard]] int count() const { return static_cast<int>(records.size()); }

 private:
  [[nodiscard]] const Record& at(int i) const { return records[static_cast<std::size_t>(i)]; }

  // Resolved on first use, then kept, as the editor tables did.
  KeyReader ResolveKey() const {
    if (primaryKeyInfo == nullptr) primaryKeyInfo = Record::FindKeyField(primaryKeyName);
    if (primaryKeyInfo == nullptr) {
      throw KeyCastError(TypeName<Record>() + " has no field '" + primaryKeyName + "' to use as its key.");
    }
    return primaryKeyInfo;
  }

  mutable KeyReader primaryKeyInfo = nullptr;
};

}  // namespace fighter
