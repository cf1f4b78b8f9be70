#pragma once
// The skill templates a fight spawns: the effects' bodies (their looks,
// boxes, tags and layer) with the fight code's skill component on top.
//
//   "Effects/KiBlast"    BuildKiBlastBody + KiBlast
//   "Effects/CounterKi"  BuildKiBlastBody(counter) + CounterKi
//   "Effects/Beam"       BuildBeamBody + Vorpel, its parts the body's StartPoint, MidPoint, EndPoint

namespace fighter {

/// Registers the three skill templates, replacing bodies registered without their skill.
void RegisterBattleSkillTemplates();

}  // namespace fighter
