#pragma once
// Owns the views: exactly one is current. A switch lets the current view
// walk out, releases it to the pool "ViewManager", spawns the target parked
// off-screen, calls its Setup, moves it on screen and lets it walk in. A back
// stack of indexes lets a view return to the one that opened it. Only the
// one-argument SwitchView reports a screen view to the analytics client.
//
// Frames of a switch from a visible view with walk times 0 (frame 0 = the switch):
//   0 PreWalkOut | 1 WalkedOut | 3 release | 4 spawn, Setup, PreWalkIn, on screen | 5 WalkedIn, callback
//
// Start-up: at the end of the manager's first frame it registers the names,
// empties the back stack, takes the pool and switches to `currentViewIndex`,
// unless a switch was asked for before that (the main scene's first switch
// arrives from the scene-loaded event, before Start): that switch is made at
// once and the start-up switch is dropped, so its callback always runs.
//
// A switch to a view this scene cannot show (unregistered, or no template in
// the pool) never leaves its caller waiting: MenuView comes in its place when
// the scene has one (a warning), else the switch is refused with an error and
// its callback runs at once. So a cover faded in before a switch always comes
// down again.

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/pool/spawn_pool.h"
#include "foundation/boot/view_index.h"
#include "foundation/framework/singleton_mono.h"
#include "navigation/views/view.h"
#include "navigation/views/view_params.h"

namespace fighter {

class ViewManager : public SingletonMono<ViewManager> {
 public:
  static constexpr const char* kPoolName = "ViewManager";

  // ---- switches (all act on I())
  /// Switch, then report a screen view named after the view shown ("MenuView"); none when nothing is shown.
  static void SwitchView(ViewIndex viewID);
  static void SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, engine::Action<> switchAction);
  static void SwitchView(ViewIndex viewID, engine::Action<> switchAction);
  /// Switch to EmptyView.
  static void SwitchView(engine::Action<> switchAction);
  /// Switch to the top of the back stack (which pops it); logged and ignored when the stack is empty.
  static void SwitchPrevious(ViewParamsPtr viewParams, engine::Action<> switchAction);
  /// Empty the back stack, then switch.
  static void BackEmptyWithView(ViewIndex viewID, ViewParamsPtr viewParams, engine::Action<> switchAction);
  /// Refresh() on the current view, if any.
  static void RefreshView();
  /// Whether a switch to `viewID` would show it: the view is registered and its template is in the
  /// pool of the live view manager. Asking never makes a view manager: false when there is none.
  [[nodiscard]] static bool HasView(ViewIndex viewID);

  // ---- state
  ViewIndex currentViewIndex = ViewIndex::None;  ///< set on the scene object: the first view
  engine::Vector3 standByPos{-1000000.0f, 0.0f, 0.0f};
  engine::Vector3 originPos{0.0f, 0.0f, 0.0f};
  engine::Action<> switchAction;
  std::map<ViewIndex, std::string> viewDictionary;
  engine::Ref<View> currentView;
  engine::Ref<View> nextView;
  /// The back stack, shared by the class; the last element is the top.
  static inline std::vector<ViewIndex> stackView;
  ViewParamsPtr paramSwitchView;
  engine::Ref<engine::SpawnPool> viewPool;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialise();
  /// The view switched to: `viewID`, MenuView in place of a view this scene cannot show, or None
  /// (logged, `action` run at once, nothing else changed) when there is neither.
  ViewIndex _SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, engine::Action<> action);
  /// Why a switch to `viewID` cannot be made; empty when it can.
  [[nodiscard]] std::string Unavailable(ViewIndex viewID);
  void LoadNextView();
  engine::Routine StartUp();
  engine::Routine WalkOutRoutine();
  engine::Routine WalkInRoutine();

  bool initialised_ = false;
  bool switched_ = false;      // a switch has been made: start-up makes none
  unsigned switchSerial_ = 0;  // changes with every switch; routines stop when it does
};

}  // namespace fighter
