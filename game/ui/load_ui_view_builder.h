#pragma once
// The views' full-screen fade cover: a canvas over the dialogs, a black
// picture and the group that fades it. Inactive until a fade shows it.

#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace fighter {

class LoadUIView;

inline constexpr int kLoadUIViewSortingOrder = 500;

engine::Ref<LoadUIView> BuildLoadUIView(engine::Transform& parent);

}  // namespace fighter
