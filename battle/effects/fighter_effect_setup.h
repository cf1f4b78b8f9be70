#pragma once
// The fighter template's own effects (what the editor set on each fighter's
// FighterEffectSpam): the charge aura and its two ground pieces, the
// transform and super auras, landing and step dust, the block spark. Offsets
// are in BODY space, whose origin is the body box's centre; the feet stand
// kBodySize.y / 2 below it, where SPRITE (and so every aura) stands.
//
//   auto spam = root.AddComponent<FighterEffectSpam>();
//   SetFighterEffectItems(*spam);      // before Init, which registers them with the pool

namespace fighter {

class FighterEffectSpam;

/// Names every effect template of the fighter's own and where it goes.
void SetFighterEffectItems(FighterEffectSpam& spam);

}  // namespace fighter
