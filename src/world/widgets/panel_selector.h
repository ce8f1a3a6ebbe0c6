#pragma once

#include "engine/scene/component.h"

/// Marks a node as a panel.
class PanelSelector : public Component {};
