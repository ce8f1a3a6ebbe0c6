#pragma once

#include "engine/scene/component.h"

/// Marks the launch screen's health notice, which the settings show or hide.
class YuvexHealthNotice : public Component {};
