#pragma once

#include "engine/physics/2d/collider_2d.h"

/// Ends the ride of a creature that comes down on the 2D collider of this node.
class Ground2D : public Component, public IContactListener2D {
private:
    void OnContactBegin2D(const Contact2D& contact) override;
};
