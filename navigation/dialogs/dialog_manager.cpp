/*
 * Moves dialogs between the pool and a stack of shown ones. The static calls all end in _Show or
 * _Hide on the singleton, and those two keep currentDialog equal to the top of dialogStack.
 * Initialise has to run before either has anything to work with: StartUp calls it at the end of
 * the first frame, or _Show does so earlier. A dialog gets its Setup before it joins the stack and
 * its WalkIn afterwards.
 */
#include "navigation/dialogs/dialog_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/save/save_message_presenter.h"

namespace fighter {
namespace {

// The renderer's picture cache has no per-picture release yet; the lists are
// kept on the templates so releasing can be added in one place.
void UnloadTextures(const std::vector<std::string>& /*textures*/) {}

// Null is accepted and reads as "None" in the error lines.
std::string NameOf(const BaseDialog* dialog) { return ToString(dialog ? dialog->dialogID : DialogIndex::None); }

}  // namespace

// ---- class-level operations ------------------------------------------------

void DialogManager::Show(DialogIndex dialogID) { I()._Show(dialogID, nullptr); }

void DialogManager::Show(DialogIndex dialogID, DialogParamsPtr params) { I()._Show(dialogID, std::move(params)); }

void DialogManager::Hide() {
  DialogManager& manager = I();
  // With no dialog shown this passes null, and _Hide returns without an error line.
  manager._Hide(manager.currentDialog.get(), nullptr);
}

void DialogManager::Hide(BaseDialog* dialog) { I()._Hide(dialog, nullptr); }

void DialogManager::HideAndRun(BaseDialog* dialog, engine::Action<> callback) { I()._Hide(dialog, callback); }

BaseDialog* DialogManager::CurrentDialog() { return I().currentDialog.get(); }

// ---- lifecycle ---------------------------------------------------------------

void DialogManager::Awake() {
  // The lambda captures nothing and finds the manager through Show when a message arrives.
  SaveMessagePresenter::Set([](const std::string& text) {
    DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(text));
  });
}

void DialogManager::Start() { StartCoroutine(StartUp(), "StartUp"); }

void DialogManager::OnDestroy() {
  // A duplicate destroyed while another manager is the singleton must leave the presenter in place
  // for that one.
  if (singleton.get() == this || !singleton) SaveMessagePresenter::Set(nullptr);
}

engine::Routine DialogManager::StartUp() {
  co_await engine::EndOfFrame();
  // Initialise empties the stack, so a second run after an early _Show would lose a dialog that is
  // already on screen.
  if (!initialised_) Initialise();
}

void DialogManager::Initialise() {
  initialised_ = true;
  // The pool is looked up this one time. If it is missing, later calls of _Show end in their "Not
  // found" error and show nothing.
  dialogPool = engine::SpawnPool::Find(kPoolName);
  if (!dialogPool) engine::Log::Error("[DialogManager] No pool named DialogManager");
  dialogDictionary.clear();
  for (DialogIndex index : kAllDialogs) dialogDictionary[index] = ToString(index);
  dialogStack.clear();
  currentDialog = nullptr;
}

// ---- show and hide -----------------------------------------------------------

void DialogManager::_Show(DialogIndex dialogID, DialogParamsPtr params) {
  // A dialog asked for in the scene's first frame sets the manager up early.
  if (!initialised_) Initialise();
  engine::Ref<engine::GameObject> spawned;
  if (auto it = dialogDictionary.find(dialogID); it != dialogDictionary.end() && dialogPool) {
    spawned = dialogPool->Spawn(it->second, &transform()).object();
  }
  auto dialog = spawned ? spawned->GetComponent<BaseDialog>() : engine::Ref<BaseDialog>();
  // Reached without a pool, a name or a template, and also when the spawned object has no
  // BaseDialog; in that last case the object goes back to the pool so it does not stay on screen.
  if (!dialog) {
    engine::Log::Error("[DialogManager] Not found " + ToString(dialogID));
    if (spawned && dialogPool) dialogPool->Despawn(*spawned);
    return;
  }
  engine::Transform& t = spawned->transform();
  if (t.parent() != &transform()) t.SetParent(&transform());
  t.localScale = {1.0f, 1.0f, 1.0f};
  t.localPosition = {0.0f, 0.0f, 0.0f};
  t.SetAsLastSibling();  // drawn over the dialogs beneath
  dialog->dialogID = dialogID;
  dialog->Setup(std::move(params));
  // On the stack before WalkIn, so a WalkIn that calls Hide() finds this dialog as the current
  // one.
  dialogStack.push_back(dialog);
  currentDialog = dialog;
  dialog->WalkIn();
}

void DialogManager::_Hide(BaseDialog* dialog, const engine::Action<>& callback) {
  if (dialog == nullptr) return;
  if (dialog != currentDialog.get()) {
    engine::Log::Error("[DialogManager] Hide wrong dialog!!!");
    engine::Log::Error("Current dialog: " + NameOf(currentDialog.get()));
    engine::Log::Error("Hide dialog: " + NameOf(dialog));
    return;
  }
  // Runs while the dialog is still current and on the stack.
  dialog->WalkOut();
  engine::Ref<BaseDialog> hidden = dialog->self<BaseDialog>();
  // Entries whose reference has gone empty are dropped too, so the new top chosen below is not one
  // of them.
  dialogStack.erase(std::remove_if(dialogStack.begin(), dialogStack.end(),
                                   [&](const engine::Ref<BaseDialog>& d) { return !d || d == hidden; }),
                    dialogStack.end());
  if (dialogPool && dialogPool->IsSpawned(dialog->gameObject())) dialogPool->Despawn(dialog->gameObject());
  UnloadTextures(dialog->texturesUnloadWhenDestroy);

  if (!dialogStack.empty()) {
    currentDialog = dialogStack.back();
    currentDialog->WalkIn();
  } else {
    currentDialog = nullptr;
  }
  // Comes last, so the callback finds the stack settled and can show a new dialog on top of the
  // one brought back.
  engine::SafeInvoke(callback);
}

}  // namespace fighter
