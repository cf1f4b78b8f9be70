#pragma once
// One house ad: what a tap opens and the picture shown full screen.

#include <string>

struct HouseAdItem {
  std::string url;         ///< the advertised app's store package id, or an http(s) link
  std::string icon;        ///< link of the picture
  std::string title;       ///< optional; kept, never shown
  std::string iconSprite;  ///< picture name in the engine's image store; empty until downloaded
};
