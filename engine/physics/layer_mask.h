#pragma once
// A set of object layers (0..31), as queries filter them. A game object's
// layer is GameObject::layer(); a query only sees colliders whose object's
// layer is in its mask.
//
//   auto mask = engine::LayerMask::Of({8, 9});   // layers 8 and 9
//   mask |= engine::LayerMask::Of(10);

#include <cstdint>
#include <initializer_list>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  std::uint32_t bits = 0;

  /// Every layer.
  [[nodiscard]] static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  /// No layer: a query with it hits nothing.
  [[nodiscard]] static constexpr LayerMask Nothing() { return {0u}; }
  /// One layer; a layer outside 0..31 gives the empty mask.
  [[nodiscard]] static constexpr LayerMask Of(int layer) {
    return {layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u};
  }
  [[nodiscard]] static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) mask |= Of(layer);
    return mask;
  }

  /// True when `layer` is one of the mask's layers (never for a layer outside 0..31).
  [[nodiscard]] constexpr bool Contains(int layer) const { return (Of(layer).bits & bits) != 0; }

  constexpr LayerMask& operator|=(LayerMask other) {
    bits |= other.bits;
    return *this;
  }
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
  friend constexpr bool operator==(LayerMask a, LayerMask b) = default;
};

}  // namespace engine
