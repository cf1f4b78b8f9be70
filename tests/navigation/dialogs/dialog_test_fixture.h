#pragma once
// A headless engine with the game's dialog templates in the "DialogManager"
// pool and a started dialog manager on its own canvas.

#include <gtest/gtest.h>

#include "engine/pool/spawn_pool.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/dialog_templates.h"
#include "navigation/dialogs/dialog_manager.h"
#include "tests/support/headless_engine.h"

namespace navigationtest {

class DialogTest : public testsupport::HeadlessEngineTest {
 protected:
  DialogTest() {
    pool = engine::SpawnPool::Create(fighter::DialogManager::kPoolName);
    fighter::AddDialogTemplates(*pool);
    manager = engine::ui::CreateCanvas("DialogManager", 100)->AddComponent<fighter::DialogManager>();
    RunFrames(1);  // the manager sets itself up at the end of its first frame
  }

  [[nodiscard]] static fighter::BaseDialog* Current() { return fighter::DialogManager::CurrentDialog(); }
  [[nodiscard]] std::size_t StackSize() const { return manager->dialogStack.size(); }

  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<fighter::DialogManager> manager;
};

}  // namespace navigationtest
