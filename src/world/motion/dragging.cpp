#include "world/motion/dragging.h"

#include "engine/physics/3d/spring_joint.h"
#include "engine/render/camera.h"
#include "world/touch/quov_touch.h"

void Dragging::Describe(Type<Dragging>& type) {
    type.Field("z", &Dragging::z).Watch("isDragging", &Dragging::IsDragging);
}

void Dragging::OnCreate() {
    joint = Owner().Require<SpringJoint>();
}

void Dragging::dragObject(RigidBody& rb, std::shared_ptr<QuovTouch> finger) {
    joint->connected = rb;
    touch = std::move(finger);
}

void Dragging::stopDragging() {
    joint->connected = nullptr;
    touch = nullptr;
}

void Dragging::OnFrame() {
    // Cameras look straight along z, so the finger's line of sight has one x and y at every depth.
    if (touch) Owner().SetPosition({Vec2(Camera::Main()->ScreenToWorld(touch->screenPos)), z});
}
