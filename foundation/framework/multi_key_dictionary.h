#pragma once
// A dictionary from K1 to an inner dictionary from K2 to V. Reading an absent
// outer key adds an empty inner dictionary; ContainsKey never adds.

#include <map>

namespace fighter {

template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
 public:
  using Inner = std::map<K2, V>;

  [[nodiscard]] bool ContainsKey(const K1& key1, const K2& key2) const {
    auto outer = this->find(key1);
    return outer != this->end() && outer->second.count(key2) != 0;
  }
  [[nodiscard]] bool ContainsKey(const K1& key1) const { return this->count(key1) != 0; }
};

}  // namespace fighter
