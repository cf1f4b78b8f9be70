#include "engine/systems/default_systems.h"

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_service.h"
#include "engine/input/input_service.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/haptics.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/render_service.h"
#include "engine/tween/tween_state.h"

namespace engine {

// One line per system, in the order they are made and run within a phase.
// Keep engine/core/engine.h's list in step with this one.
SystemList DefaultSystems() {
  SystemList list;
  list.Add<SettingsSystem>("settings");  // first: the others may read settings
  list.Add<WebSystem>("web");            // replies land before input and the game see the frame
  list.Add("preferences", &MakePreferencesSystem);
  list.Add<RenderService>("render");  // before input: taps are placed on this frame's screen
  list.Add<InputService>("input");
  list.Add<Haptics>("haptics");                  // a recorder on the desktop
  list.Add<PhysicsSystem>("physics");            // colliders synced before Update's queries
  list.Add<anim::AnimationSystem>("animation");  // skeletons after routines, before tweens
  list.Add<TweenSystem>("tweens");
  list.Add<AudioService>("audio");  // after tweens: a volume fade lands in this frame's mix
  return list;
}

}  // namespace engine
