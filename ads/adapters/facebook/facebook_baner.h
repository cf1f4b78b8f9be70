#pragma once
// The Audience Network's banner part: one ad view, hidden until shown.
// Hiding a shown banner destroys its view, and nothing requests another, so
// after that the mediation manager finds other networks' banners.

#include <memory>
#include <string>

#include "clients/audience_network/audience_network_client.h"
#include "engine/core/ref.h"

class FacebookBaner {
 public:
  void CreateAndLoad(engine::GameObject* host, const std::string& id, int position);
  bool Show();
  void Hide();
  [[nodiscard]] bool IsLoaded() const { return bannerView && isLoaded; }

  std::string BANNER_ID;
  std::shared_ptr<fan::AdView> bannerView;
  engine::Ref<engine::GameObject> gameObject;
  bool isLoaded = false;
  fan::AdPosition adViewPosition = fan::AdPosition::BOTTOM;
  bool isShowing = false;
};
