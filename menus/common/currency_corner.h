#pragma once
// The player's two currencies in a screen's corner: ruma and diamonds, each a
// coin and its amount, read from the saved state and redrawn on the frame
// after either changes (a purchase, a claim, a casino prize), whatever
// changed it.
//
//   auto corner = BuildCurrencyCorner(&root->transform());  // top right, 1280x720 reference
//   corner->rumaText->text;                                 // "1250"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace engine {
class Transform;
}

namespace fighter {

class CurrencyCorner : public engine::Component {
 public:
  engine::Ref<engine::Text> rumaText;
  engine::Ref<engine::Text> diamondText;

  /// Writes both amounts now.
  void Show();

 protected:
  void OnEnable() override { Show(); }
  void Update() override;

 private:
  int shownRuma_ = -1;
  int shownDiamond_ = -1;
};

/// The corner as the screens place it: objects "Currencies", "RumaAmount", "DiamondAmount".
engine::Ref<CurrencyCorner> BuildCurrencyCorner(engine::Transform* parent);

}  // namespace fighter
