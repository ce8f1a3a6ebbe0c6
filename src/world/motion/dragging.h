#pragma once

#include "engine/scene/component.h"

class QuovTouch;
class RigidBody;
class SpringJoint;

/// Follows a finger at a fixed depth, and pulls a body after it by its node's spring.
class Dragging : public Component {
public:
    static void Describe(Type<Dragging>& type);

    void dragObject(RigidBody& rb, std::shared_ptr<QuovTouch> finger);
    void stopDragging();
    bool IsDragging() const { return touch != nullptr; }

    float z = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SpringJoint> joint;
    std::shared_ptr<QuovTouch> touch;
};
