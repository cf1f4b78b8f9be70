/*
 * Forwards a component's calls to its game object, the world and the world's routine runner.
 * SetEnabled goes to the world only when the object is active; otherwise it just stores the flag.
 * Routines are started with this component as owner, which is what StopNamed and StopAllOf are
 * given to find them.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_->activeInHierarchy()) return;
  if (enabled) {
    owner_->world_->EnableComponent(*this);
  } else {
    // Disabling the component alone asks for its routines to be left running, unlike a
    // deactivation of its object.
    World::DisableComponent(*this, /*endRoutines=*/false);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && owner_ != nullptr && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
  // enabled_ is not looked at, so a disabled component on an active object can still start
  // routines.
  if (IsDestroyed() || owner_ == nullptr || !owner_->activeInHierarchy()) {
    Log::Warning("Routine '" + name + "' couldn't be started because the game object '" +
                 (owner_ ? owner_->name() : std::string("?")) + "' is inactive");
    return {};
  }
  return Engine::Current().world().routines().Start(std::move(routine), this, std::move(name));
}

void Component::StopCoroutine(const RoutineHandle& routine) {
  // With no current engine there is no world to ask, so a late stop does nothing.
  if (Engine::HasCurrent()) Engine::Current().world().routines().Stop(routine);
}

void Component::StopCoroutine(std::string_view name) {
  if (Engine::HasCurrent()) Engine::Current().world().routines().StopNamed(this, name);
}

void Component::StopAllCoroutines() {
  if (Engine::HasCurrent()) Engine::Current().world().routines().StopAllOf(this);
}

}  // namespace engine
