#pragma once
// The blank view shown behind a battle.

#include "navigation/views/view.h"

namespace fighter {

class EmptyView : public View {};

}  // namespace fighter
