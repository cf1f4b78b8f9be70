#pragma once
// Base of everything the engine owns (game objects and components): a name
// and the destroyed mark that makes weak handles compare equal to none.

#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  virtual ~Object() = default;
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

 private:
  friend class World;
  bool destroyed_ = false;
};

}  // namespace engine
