#pragma once

#include "engine/scene/component.h"

namespace EngineToolKit {

/// Markers for editing tools: a field that holds a sorting layer, and a node whose layer is offered for editing.
struct SortingLayerAttribute {};
class SortingLayerExposed : public Component {};

}  // namespace EngineToolKit
