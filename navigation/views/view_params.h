#pragma once
// Base of the parameters handed to a view's Setup. Callers pass none today.

#include <memory>

namespace fighter {

class ViewParams {
 public:
  virtual ~ViewParams() = default;
};

using ViewParamsPtr = std::shared_ptr<ViewParams>;

}  // namespace fighter
