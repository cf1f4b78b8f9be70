#pragma once
// The templates of the daily login reward, the gift-code entry and the
// seasonal gift ("DailyLoginDialog", "GiftCodeDialog", "NoelGiftDialog").

namespace engine {
class SpawnPool;
}

namespace fighter {

/// Adds the three templates to the dialogs' pool.
void AddGiftDialogTemplates(engine::SpawnPool& pool);

}  // namespace fighter
