#pragma once
// Keeps the dialogs on a stack over the current view: the newest is the
// current one, hiding it brings back the one beneath (its WalkIn runs
// again). Dialogs come from the pool "DialogManager" and are children of
// the manager's object while shown. WalkIn and WalkOut run at once, inside
// Show and Hide.
//
// While it lives, the manager shows the saved state's messages in its
// message dialog.

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/pool/spawn_pool.h"
#include "foundation/framework/singleton_mono.h"
#include "navigation/dialogs/base_dialog.h"
#include "navigation/dialogs/dialog_index.h"
#include "navigation/dialogs/dialog_params.h"

namespace fighter {

class DialogManager : public SingletonMono<DialogManager> {
 public:
  static constexpr const char* kPoolName = "DialogManager";

  // ---- class-level operations (act on I())
  static void Show(DialogIndex dialogID);
  static void Show(DialogIndex dialogID, DialogParamsPtr params);
  /// Hides the current dialog.
  static void Hide();
  /// Hides `dialog`, which must be the current one (else three error lines and nothing changes).
  static void Hide(BaseDialog* dialog);
  /// Hides `dialog`, then runs `callback` (dropped when the hide is refused).
  static void HideAndRun(BaseDialog* dialog, engine::Action<> callback);
  [[nodiscard]] static BaseDialog* CurrentDialog();

  // ---- state
  std::map<DialogIndex, std::string> dialogDictionary;
  std::vector<engine::Ref<BaseDialog>> dialogStack;  ///< the last element is the top
  engine::Ref<BaseDialog> currentDialog;
  engine::Ref<engine::SpawnPool> dialogPool;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialise();
  void _Show(DialogIndex dialogID, DialogParamsPtr params);
  void _Hide(BaseDialog* dialog, const engine::Action<>& callback);
  engine::Routine StartUp();

  bool initialised_ = false;
};

}  // namespace fighter
