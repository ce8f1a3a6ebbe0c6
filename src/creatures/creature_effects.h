#pragma once

#include "engine/core/math.h"
#include "world/audio/sounds.h"

class Node;

/// A burst of stars where a creature or a toy has become an adult. With the first adult the mini-games open.
void CelebrateGrowingUp(Vec3 position);
/// A jiggle and a little sound, for a touch that a creature has no other answer to just now.
void AnswerTouch(Node& figure, Sounds sound);
