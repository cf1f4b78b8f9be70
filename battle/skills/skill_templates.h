#pragma once
// The skill templates (what the editor held): the KI blast, the counter's
// projectile and the beam, each a small object with its box on the skill
// layer, its tag and its skill component. The look (sprites, particles) is
// the effects' business: a template already registered under the same path
// is kept, and only the skill parts are checked there by the fight code.
//
//   RegisterSkillTemplates();   // before the fighters load their levels

namespace fighter {

/// The physics layer every skill object sits on.
inline constexpr int kSkillLayer = 14;

/// Registers "Effects/KiBlast", "Effects/CounterKi" and "Effects/Beam" unless they exist.
void RegisterSkillTemplates();

}  // namespace fighter
