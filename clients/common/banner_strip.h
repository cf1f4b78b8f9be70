#pragma once
// What a player sees of a banner: a strip across the top or the bottom of the
// screen with the network's name, on the stand-ins' canvas. The object is
// "<key>Banner"; it is made hidden and shown by Show. A tap on it is a click.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace clients {

class BannerStrip : public engine::Component {
 public:
  /// Makes the hidden strip; `onClick` may be empty.
  static engine::Ref<BannerStrip> Create(const std::string& key, const std::string& title, bool top,
                                         std::function<void()> onClick);
  /// Ends the strip (end of frame); a handle to it is none from then on.
  static void Destroy(const engine::Ref<BannerStrip>& strip);

  void Show();
  void Hide();
  [[nodiscard]] bool visible() const;
  [[nodiscard]] bool top() const { return top_; }

 private:
  bool top_ = false;
};

}  // namespace clients
