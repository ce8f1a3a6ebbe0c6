#include "engine/physics/2d/rigid_body_2d.h"

#include <box2d/b2_body.h>

#include "engine/physics/2d/figure_2d.h"
#include "engine/physics/2d/simulation_2d.h"

namespace {

constexpr float MIN_MASS = 1e-4f;

float AngleOf(const Quat& rotation) {
    const Vec3 right = rotation * Vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

}  // namespace

void RigidBody2D::Describe(Type<RigidBody2D>& type) {
    type.Field("mass", &RigidBody2D::mass)
        .Field("drag", &RigidBody2D::drag)
        .Field("angularDrag", &RigidBody2D::angularDrag)
        .Field("gravityScale", &RigidBody2D::gravityScale)
        .Property("kinematic", &RigidBody2D::IsKinematic, &RigidBody2D::SetKinematic)
        .Field("freezeRotation", &RigidBody2D::freezeRotation)
        .Field("freezeX", &RigidBody2D::freezeX)
        .Field("smooth", &RigidBody2D::smooth)
        .Watch("velocity", &RigidBody2D::Velocity);
}

void RigidBody2D::OnEnable() {
    link.Reset(Owner());
    Simulation2D::Instance().Add(*this);
}

void RigidBody2D::OnDisable() {
    Simulation2D::Instance().Remove(*this);
}

void RigidBody2D::SetKinematic(bool value) {
    if (value == kinematic) return;
    kinematic = value;
    velocity = force = Vec2(0);
    spin = angularImpulse = 0;
    link.Reset(Owner());
}

void RigidBody2D::SetVelocity(Vec2 value) {
    if (!kinematic) velocity = value;
}

void RigidBody2D::SetAngularVelocity(float value) {
    if (!kinematic) spin = glm::radians(value);
}

void RigidBody2D::AddForce(Vec2 value) {
    if (!kinematic) force += value;
}

void RigidBody2D::AddAngularImpulse(float impulse) {
    if (!kinematic) angularImpulse += impulse;
}

float RigidBody2D::Mass() const {
    return std::max(mass, MIN_MASS);
}

void RigidBody2D::Place() {
    link.Pull(Owner());
    body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    body->SetFixedRotation(freezeRotation);
    startAngle = AngleOf(link.Current().rotation);
    body->SetTransform(ToBox2D(Vec2(link.Current().position)), startAngle);
}

void RigidBody2D::Prepare() {
    // Box2D weighs a body by its area; keep how that weight is spread, and give it ours.
    body->ResetMassData();
    b2MassData weight;
    body->GetMassData(&weight);
    if (weight.mass > 0) weight.I *= Mass() / weight.mass;
    if (weight.I == 0 || freezeRotation) weight.I = freezeRotation ? 0 : Mass();
    weight.mass = Mass();
    body->SetMassData(&weight);

    body->SetLinearDamping(drag);
    body->SetAngularDamping(angularDrag);
    body->SetGravityScale(gravityScale);
    body->SetLinearVelocity(ToBox2D(velocity));
    body->SetAngularVelocity(freezeRotation ? 0 : spin);
    body->ApplyForceToCenter(ToBox2D(force), true);
    body->ApplyAngularImpulse(angularImpulse, true);
    force = Vec2(0);
    angularImpulse = 0;
}

void RigidBody2D::WriteNode() {
    if (kinematic) return;
    velocity = FromBox2D(body->GetLinearVelocity());
    spin = body->GetAngularVelocity();

    BodyPose pose = link.Current();
    pose.position.y = body->GetPosition().y;
    if (freezeX) {
        velocity.x = 0;
    } else {
        pose.position.x = body->GetPosition().x;
    }
    const float turn = body->GetAngle() - startAngle;
    if (turn != 0) pose.rotation = glm::normalize(glm::angleAxis(turn, Vec3(0, 0, 1)) * pose.rotation);
    link.Push(Owner(), pose);
}
