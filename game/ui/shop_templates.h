#pragma once
// The shop's templates: the fighter shop and the currency exchange views, a
// fighter card, and the dialog that shows what an exchange paid.

namespace engine {
class SpawnPool;
}

namespace fighter {

/// "ShopView" and "ExchangeView" into the view pool.
void AddShopViewTemplates(engine::SpawnPool& pool);
/// "BuyRumaDialog" into the dialog pool.
void AddShopDialogTemplates(engine::SpawnPool& pool);

}  // namespace fighter
