#pragma once
// The currency exchange: diamonds for ruma at two fixed rates (40 for 100,
// 200 for 600). Each exchange reports an analytics event, "OnBuyRumaResult
// success" or "OnBuyRumaResult failed"; a successful one spends and pays in
// one save (a kill in between loses nothing) and shows what it paid.

#include "engine/ui/text.h"
#include "navigation/views/view.h"

namespace fighter {

class ExchangeView : public View {
 public:
  static constexpr int kSmallDiamonds = 40;
  static constexpr int kSmallRuma = 100;
  static constexpr int kLargeDiamonds = 200;
  static constexpr int kLargeRuma = 600;

  engine::Ref<engine::Text> LBL_RUMAE;
  engine::Ref<engine::Text> LBL_DIAMOND;

  void Setup(ViewParamsPtr viewParams) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void Refresh() override;

  // ---- buttons
  void OnBuyRuma0();
  void OnBuyRumae1();
  void OnBack();

  /// Exchanges `diamondPrice` diamonds for `rumaeReward` ruma, or says there are too few.
  void OnBuyRumaResult(int diamondPrice, int rumaeReward);
};

}  // namespace fighter
