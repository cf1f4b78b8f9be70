#pragma once
// A record of live-object counts kept for debugging sessions.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fighter {

struct LeakCounter {
  int allCounters = 0;
  std::map<std::string, int> objectInstances;
  std::optional<std::vector<std::pair<std::string, int>>> sortedObjectInstances;
};

}  // namespace fighter
