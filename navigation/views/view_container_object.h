#pragma once
// Marks an object that holds views; no behaviour.

#include "foundation/framework/cached_component.h"

namespace fighter {

class ViewContainerObject : public CachedComponent {};

}  // namespace fighter
