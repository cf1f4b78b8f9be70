#pragma once
// The fighter's side of a HUD panel: a FighterPanel (what BaseCharacter
// writes HP and KI to) forwarding to the Hub on the same object.

#include "battle/fighter/fighter_panel.h"
#include "battle/hud/hub.h"
#include "engine/core/component.h"

namespace fighter {

class HubPanel : public engine::Component, public FighterPanel {
 public:
  engine::Ref<Hub> hub;  ///< the panel shown; none skips the write

  void SetHp(float fraction) override {
    if (Hub* h = hub.get()) h->SetHp(fraction);
  }
  void SetKi(float ki) override {
    if (Hub* h = hub.get()) h->SetKi(ki);
  }
};

/// The FighterPanel on `hub`'s object, added once.
inline engine::Ref<HubPanel> PanelFor(Hub& hub) {
  auto panel = hub.gameObject().GetComponent<HubPanel>();
  if (!panel) panel = hub.gameObject().AddComponent<HubPanel>();
  panel->hub = hub.gameObject().GetComponent<Hub>();
  return panel;
}

}  // namespace fighter
