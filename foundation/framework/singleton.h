#pragma once
// Singleton of a plain class: made with its default constructor on first
// use and kept for the life of the process.

namespace fighter {

template <class T>
class Singleton {
 public:
  [[nodiscard]] static T& I() {
    static T singleton;
    return singleton;
  }

 protected:
  Singleton() = default;
};

}  // namespace fighter
