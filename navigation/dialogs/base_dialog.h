#pragma once
// Base of every dialog: a component on a pooled template, shown over the
// current view by the dialog manager. Pooled dialogs are reused, so each one
// sets everything it shows in Setup.

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "foundation/framework/cached_component.h"
#include "navigation/dialogs/dialog_index.h"
#include "navigation/dialogs/dialog_params.h"

namespace fighter {

class BaseDialog : public CachedComponent {
 public:
  /// Written by the manager when the dialog is shown.
  DialogIndex dialogID = DialogIndex::None;
  /// Pictures released when the dialog is hidden.
  std::vector<std::string> texturesUnloadWhenDestroy;
  /// The child named "Content", found when the component is made.
  engine::Ref<engine::RectTransform> contentRect;

  // ---- called by the dialog manager, in slot order
  virtual void Setup(DialogParamsPtr dialogParams);
  /// Shown, or back on top after the dialog above it was hidden.
  virtual void WalkIn();
  /// Hidden.
  virtual void WalkOut();

 protected:
  void Awake() override;
};

/// The click sound every dialog button plays.
void PlayDialogClick();

}  // namespace fighter
