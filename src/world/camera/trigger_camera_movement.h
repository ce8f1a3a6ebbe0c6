#pragma once

#include "engine/scene/component.h"

/// Marks a node as one by which the camera is dragged. It does nothing itself.
class TriggerCameraMovement : public Component {};
