/*
 * Takes the game from one view to the next in a chain of steps. _SwitchView records the target,
 * parameters and callback in members, WalkOutRoutine removes the old view, LoadNextView spawns and
 * sets up the new one, and WalkInRoutine brings it on and runs the callback. With no current view
 * the chain begins at LoadNextView. Each accepted switch raises switchSerial_; the steps compare
 * it with the number they started with after calls that may switch, and stop when overtaken.
 * stackView remembers the views to go back to.
 */
#include "navigation/views/view_manager.h"

#include <exception>

#include "analytics/google_analytics.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/match/view_switch_hook.h"

namespace fighter {
namespace {

// Routines are started and stopped by these names, so both sides must use the same constant.
constexpr const char* kWalkIn = "WalkInRoutine";
constexpr const char* kWalkOut = "WalkOutRoutine";

// The renderer's picture cache has no per-picture release yet; the lists are
// kept on the templates so releasing can be added in one place.
void UnloadTextures(const std::vector<std::string>& /*textures*/) {}

}  // namespace

// ---- class-level operations ------------------------------------------------

void ViewManager::SwitchView(ViewIndex viewID) {
  // The view shown can differ from the one asked for: when MenuView stands in for a missing view,
  // MenuView is what gets reported.
  const ViewIndex shown = I()._SwitchView(viewID, nullptr, nullptr);
  if (shown == ViewIndex::None) return;  // no switch, no screen view
  // The switch is already under way here, so a failure in reporting must not reach the caller.
  try {
    GoogleAnalytics::LogScreenView(ToString(shown));
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[ViewManager] screen view not reported: ") + e.what());
  } catch (...) {
  }
}

void ViewManager::SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, engine::Action<> switchAction) {
  I()._SwitchView(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::SwitchView(ViewIndex viewID, engine::Action<> switchAction) {
  I()._SwitchView(viewID, nullptr, std::move(switchAction));
}

void ViewManager::SwitchView(engine::Action<> switchAction) {
  I()._SwitchView(ViewIndex::EmptyView, nullptr, std::move(switchAction));
}

void ViewManager::SwitchPrevious(ViewParamsPtr viewParams, engine::Action<> switchAction) {
  if (stackView.empty()) {
    engine::Log::Warning("[ViewManager] SwitchPrevious with an empty back stack; nothing to go back to");
    return;
  }
  // The entry is left on the stack: _SwitchView recognises its target at the top and pops it
  // there.
  I()._SwitchView(stackView.back(), std::move(viewParams), std::move(switchAction));
}

void ViewManager::BackEmptyWithView(ViewIndex viewID, ViewParamsPtr viewParams, engine::Action<> switchAction) {
  // Older entries go, but _SwitchView then pushes the view being left, so with a current view the
  // stack holds that one entry afterwards.
  stackView.clear();
  I()._SwitchView(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::RefreshView() {
  if (View* view = I().currentView.get()) view->Refresh();
}

// ---- lifecycle ---------------------------------------------------------------

void ViewManager::Awake() {
  // The match set-up switches through this hook; it may call before Start.
  ViewSwitchHook::switchView = [](ViewIndex view) { ViewManager::SwitchView(view); };
  ViewSwitchHook::switchViewThen = [](ViewIndex view, engine::Action<> action) {
    ViewManager::SwitchView(view, std::move(action));
  };
}

void ViewManager::Start() { StartCoroutine(StartUp(), "StartUp"); }

void ViewManager::OnDestroy() {
  // A duplicate that is destroyed while another manager is the singleton leaves the hooks alone.
  if (singleton.get() == this || !singleton) {
    ViewSwitchHook::switchView = nullptr;
    ViewSwitchHook::switchViewThen = nullptr;
  }
}

void ViewManager::Initialise() {
  initialised_ = true;
  viewDictionary.clear();
  stackView.clear();
  // CasinoView is the upper bound, so a view with a higher value is not registered unless the
  // bound moves with it.
  for (int i = 0; i <= static_cast<int>(ViewIndex::CasinoView); ++i) {
    const auto index = static_cast<ViewIndex>(i);
    if (index == ViewIndex::UnlockFighterView) continue;  // reserved, no template
    viewDictionary[index] = ToString(index);
  }
  viewPool = engine::SpawnPool::Find(kPoolName);
  if (!viewPool) engine::Log::Error("[ViewManager] No pool named ViewManager");
}

engine::Routine ViewManager::StartUp() {
  co_await engine::EndOfFrame();
  if (!initialised_) Initialise();
  if (switched_) co_return;  // the scene's first switch came first and stands
  SwitchView(currentViewIndex);
}

// ---- the switch --------------------------------------------------------------

bool ViewManager::HasView(ViewIndex viewID) {
  ViewManager* manager = FindLive();  // asking never makes a view manager
  return manager != nullptr && manager->Unavailable(viewID).empty();
}

std::string ViewManager::Unavailable(ViewIndex viewID) {
  // Switches and HasView can come before StartUp, so the table and the pool are prepared on
  // demand. An empty result means the view can be shown.
  if (!initialised_) Initialise();
  const auto it = viewDictionary.find(viewID);
  if (it == viewDictionary.end()) return "No view registered for " + ToString(viewID);
  if (!viewPool || !viewPool->HasTemplate(it->second))
    return "Not found " + ToString(viewID) + " (no template in the pool)";
  return {};
}

// Returns the view actually switched to, or None when the switch was refused. With a current view
// the rest happens in coroutines, after this method has returned.
ViewIndex ViewManager::_SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, engine::Action<> action) {
  if (const std::string why = Unavailable(viewID); !why.empty()) {
    // The caller may be waiting on this switch behind a cover: it must end either way.
    if (viewID != ViewIndex::MenuView && Unavailable(ViewIndex::MenuView).empty()) {
      engine::Log::Warning("[ViewManager] " + why + "; showing MenuView in its place");
      viewID = ViewIndex::MenuView;
    } else {
      engine::Log::Error("[ViewManager] " + why + "; switch ignored" + (action ? ", its callback runs now" : ""));
      engine::SafeInvoke(action);
      return ViewIndex::None;
    }
  }
  switched_ = true;
  // A switch can come from inside a running step, for example from a view's WalkedIn; the changed
  // number tells that step to end when control returns to it.
  ++switchSerial_;
  StopCoroutine(kWalkIn);
  StopCoroutine(kWalkOut);
  currentViewIndex = viewID;
  paramSwitchView = std::move(viewParams);
  // Replaces the callback of an overtaken switch; if that one had not run yet, it no longer will.
  switchAction = std::move(action);

  // Going from MenuView to ShopView pushes MenuView; going to MenuView next finds it on top and
  // pops it, so the stack does not grow with each trip there and back.
  if (!stackView.empty() && stackView.back() == viewID) {
    stackView.pop_back();  // a return
  } else if (View* current = currentView.get()) {
    // Taken from the view itself, because currentViewIndex already names the target.
    stackView.push_back(current->viewID);
  }

  if (!currentView) {
    LoadNextView();
  } else {
    StartCoroutine(WalkOutRoutine(), kWalkOut);
  }
  return viewID;
}

void ViewManager::LoadNextView() {
  const unsigned serial = switchSerial_;
  // A view that an overtaken switch had set up but not walked in is still parked here and goes
  // back to the pool.
  if (View* parked = nextView.get(); parked != nullptr && viewPool) viewPool->Despawn(parked->gameObject());
  nextView = nullptr;

  engine::Ref<engine::GameObject> spawned;
  if (auto it = viewDictionary.find(currentViewIndex); it != viewDictionary.end() && viewPool) {
    spawned = viewPool->Spawn(it->second, &transform()).object();
  }
  auto view = spawned ? spawned->GetComponent<View>() : engine::Ref<View>();
  if (!view) {
    engine::Log::Error("[ViewManager] Not found " + ToString(currentViewIndex));
    // Nothing without a view component may stay on screen.
    if (spawned && viewPool) viewPool->Despawn(*spawned);
    return;
  }
  // Stored before Setup, so that if Setup switches elsewhere, the next LoadNextView finds this
  // view and despawns it.
  nextView = view;
  engine::Transform& t = spawned->transform();
  if (t.parent() != &transform()) t.SetParent(&transform());
  t.localScale = {1.0f, 1.0f, 1.0f};
  t.localPosition = standByPos;
  view->Setup(paramSwitchView);
  if (serial != switchSerial_) return;  // Setup switched elsewhere
  StartCoroutine(WalkInRoutine(), kWalkIn);
}

engine::Routine ViewManager::WalkOutRoutine() {
  const unsigned serial = switchSerial_;
  float walkOut = 0.0f;
  if (View* view = currentView.get()) {
    view->PreWalkOut();
    if (serial != switchSerial_) co_return;
    walkOut = view->WalkOut();
  }
  co_await engine::WaitForSeconds(walkOut);
  if (View* view = currentView.get()) {
    view->WalkedOut();
    if (serial != switchSerial_) co_return;
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (View* view = currentView.get()) {
    UnloadTextures(view->texturesUnloadWhenDestroy);
    if (viewPool) viewPool->Despawn(view->gameObject());
  }
  // From here on a new switch finds no current view: it pushes nothing and goes straight to
  // LoadNextView.
  currentView = nullptr;
  co_await engine::NextFrame();
  LoadNextView();
  if (serial != switchSerial_) co_return;
  co_await engine::NextFrame();
}

engine::Routine ViewManager::WalkInRoutine() {
  const unsigned serial = switchSerial_;
  // The view counts as current from the start of its walk-in, so a switch in the middle of it
  // walks this view out.
  currentView = nextView;
  nextView = nullptr;
  float walkIn = 0.0f;
  if (View* view = currentView.get()) {
    // Set before PreWalkIn, because a switch made in there pushes this index on the back stack.
    view->viewID = currentViewIndex;
    view->PreWalkIn();
    if (serial != switchSerial_) co_return;
    engine::Transform& t = view->transform();
    if (t.parent() != &transform()) t.SetParent(&transform());
    t.localScale = {1.0f, 1.0f, 1.0f};
    // Moved into place after PreWalkIn, so the view does its last preparations at standByPos.
    t.localPosition = originPos;
    walkIn = view->WalkIn();
  }
  co_await engine::WaitForSeconds(walkIn);
  if (View* view = currentView.get()) {
    view->WalkedIn();
    if (serial != switchSerial_) co_return;  // WalkedIn switched elsewhere
  }
  // A callback that switches again replaces switchAction while it runs: call a copy.
  const engine::Action<> action = switchAction;
  engine::SafeInvoke(action);
}

}  // namespace fighter
