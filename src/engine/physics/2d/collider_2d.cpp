#include "engine/physics/2d/collider_2d.h"

#include "engine/physics/2d/figure_2d.h"
#include "engine/physics/2d/rigid_body_2d.h"
#include "engine/physics/2d/simulation_2d.h"

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Base<BaseCollider>().Field("center", &Collider2D::center);
}

Collider2D::Collider2D() : figure(std::make_unique<Figure2D>()) {}

Collider2D::~Collider2D() = default;

RigidBody2D* Collider2D::Body() const {
    return BodyAbove<RigidBody2D>(Owner());
}

Rect Collider2D::WorldBounds() const {
    if (CurrentFigure().PieceCount() > 0) return Rect::FromCorners(figure->Min(), figure->Max());
    const Vec2 middle = Owner().ToWorld(Vec3(center, 0));
    return Rect::FromCorners(middle, middle);
}

bool Collider2D::Contains(Vec2 point) const {
    return CurrentFigure().Contains(point);
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    return CurrentFigure().PieceCount() > 0 ? figure->ClosestPoint(point) : WorldBounds().Center();
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    return CurrentFigure().Overlaps(other.CurrentFigure());
}

std::vector<Collider2D*> Collider2D::Overlapping(LayerMask mask) const {
    return Simulation2D::Instance().Search(mask,
                                           [this](Collider2D& other) { return &other != this && Overlaps(other); });
}

const Figure2D& Collider2D::CurrentFigure() const {
    const std::pair versions(ShapeVersion(), Owner().PoseVersion());
    if (std::exchange(figureVersions, versions) != versions) {
        figure->Clear();
        AddShape(*figure, Owner().WorldMatrix());
    }
    return *figure;
}

uint32_t Collider2D::ShapeVersion() const {
    const Vec4 measures(center, Dimensions());
    if (std::exchange(lastMeasures, measures) != measures) ++shapeVersion;
    return shapeVersion;
}

void Collider2D::EnterWorld() {
    Simulation2D::Instance().Add(*this);
}

void Collider2D::LeaveWorld() {
    Simulation2D::Instance().Remove(*this);
}

void Collider2D::Announce(const ColliderTouch& touch, BaseCollider& otherSide, float side) {
    auto& other = static_cast<Collider2D&>(otherSide);
    if (touch.trigger) {
        const auto hook = touch.Pick(&ITriggerListener2D::OnTriggerBegin2D, &ITriggerListener2D::OnTriggerStay2D,
                                     &ITriggerListener2D::OnTriggerEnd2D);
        triggerListeners.Address(Owner(), Body(), [&](ITriggerListener2D& listener) { (listener.*hook)(other); });
        return;
    }
    const Contact2D contact{*this, other, touch.point, touch.normal * side, touch.velocity * side};
    const auto hook = touch.Pick(&IContactListener2D::OnContactBegin2D, &IContactListener2D::OnContactStay2D,
                                 &IContactListener2D::OnContactEnd2D);
    contactListeners.Address(Owner(), Body(), [&](IContactListener2D& listener) { (listener.*hook)(contact); });
}
