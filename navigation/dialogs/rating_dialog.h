#pragma once
// The request to rate the game. Yes pays 3 diamonds, ends all further
// requests and opens the game's page in the store.

#include <string>

#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class RatingDialog : public BaseDialog {
 public:
  static constexpr int kRewardDiamonds = 3;
  static constexpr int kNoMoreRequests = 12;  ///< ratingCounter value that ends the requests

  void Setup(DialogParamsPtr dialogParams) override;
  void OnYes();
  void OnNo();

  /// The store page: the "rating_dialog.store_url" setting followed by the package name.
  [[nodiscard]] static std::string StorePageUrl();
};

}  // namespace fighter
