#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/cached_cast.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"

class Component;

/// A named place in the scene graph. It owns its children and its components.
class Node final : public Object {
public:
    using List = std::vector<std::unique_ptr<Node>>;

    /// An empty, active node under `parent`, or at the root of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    /// Ends the node and all below it at the end of the frame. May be asked twice.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Makes the node's root, and so all below that, outlive scene switches.
    void KeepAcrossScenes();

    std::string name;
    /// See `layers`.
    int layer = 0;
    std::vector<std::string> tags;
    bool HasTag(std::string_view tag) const;

    // Activity

    /// Whether the node and all above it are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);

    // Family

    Node* Parent() const { return parent; }
    Node& Root();
    /// Do not re-parent or add children while walking this list.
    const List& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const { return *children.at(index); }
    /// Null makes it a root. Throws when that would make a loop.
    void SetParent(Node* newParent, bool keepWorldPose = true);
    bool IsWithin(const Node& ancestorOrSelf) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(INT32_MAX); }

    /// A node by path, active or not: "Arm/Hand", "../Lantern", ".", "/Canvas/Title". A first step "~Name" means the
    /// nearest node of that name: at or below this one, else below its parent, and so on outwards.
    Node* Find(std::string_view path);
    /// "/Canvas/Title/Play".
    std::string FullPath() const;

    // Pose in the parent's space

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    /// The turn about z, from 0 up to 360.
    float LocalAngle() const { return ToEuler(localRotation).z; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Keeps the turns about x and y.
    void SetLocalAngle(float degrees);

    // Pose in the world

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const;
    float Angle() const { return ToEuler(Rotation()).z; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngle(float degrees);
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns on about the node's own z.
    void Rotate(float degrees);

    const Mat4& WorldMatrix() const { return moved ? UpdateWorldMatrix() : worldMatrix; }
    /// Has the processor fetch what reading the world pose needs, for loops over many nodes to ask ahead.
    void PrefetchPose() const {
        __builtin_prefetch(&layer);
        __builtin_prefetch(&worldMatrix);
        __builtin_prefetch(&worldMatrix[3]);
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// Along an axis of zero scale the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from its last reading whenever the world pose may have changed since.
    uint32_t PoseVersion() const;

    // Components. `T` may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active node, its `OnCreate` and `OnEnable` have run when this returns.
    template <class T>
    T& Add();
    /// The first `T` on this node, or null.
    template <class T>
    T* Get() const;
    /// The same, but throws when there is none.
    template <class T>
    T& Require() const;
    template <class T>
    T& GetOrAdd();
    /// The first `T` on this node or the nearest one above it.
    template <class T>
    T* GetInParents() const;
    /// The first `T` on this node or, depth first, on the nodes below it that are switched on.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;

    /// Calls `visit(Node&)` for this node and, depth first, for those below it.
    template <class Visit>
    void Walk(Visit&& visit, bool includeInactive = true);

    /// Runs the described action of that name on each component that has one; false when none has.
    bool Send(std::string_view action, const Value& argument = {});

private:
    friend class SceneGraph;

    Node() = default;
    void Attach(std::unique_ptr<Component> component);
    void MarkMoved();
    const Mat4& UpdateWorldMatrix() const;
    [[noreturn]] void ThrowMissing(const std::type_info& component) const;

    Node* parent = nullptr;
    List children;
    std::vector<std::unique_ptr<Component>> components;
    /// Of a root: the scene that it goes with.
    int scene = 0;
    bool activeSelf = true;
    bool active = false;
    /// Being put together or taken apart, and so inactive whatever `activeSelf` says.
    bool dormant = true;

    Vec3 localPosition;
    Quat localRotation = Quat(1, 0, 0, 0);
    Vec3 localScale = Vec3(1);
    mutable Mat4 worldMatrix;
    mutable bool moved = true;
    uint32_t poseVersion = 0;
};

template <class T>
T& Node::Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components) {
        if (T* match = CachedCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& Node::Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
}

template <class T>
T& Node::GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
}

template <class T>
T* Node::GetInParents() const {
    T* component = Get<T>();
    return component || !parent ? component : parent->GetInParents<T>();
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children) {
        if (!includeInactive && !child->activeSelf) continue;
        if (T* below = child->GetInChildren<T>(includeInactive)) return below;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const auto collect = [&](Node& node) {
        for (const auto& component : node.components) {
            if (T* match = CachedCast<T>(component.get())) found.push_back(match);
        }
    };
    const_cast<Node*>(this)->Walk(collect, includeInactive);
    return found;
}

template <class Visit>
void Node::Walk(Visit&& visit, bool includeInactive) {
    visit(*this);
    for (size_t index = 0; index < children.size(); ++index) {
        if (includeInactive || children[index]->activeSelf) children[index]->Walk(visit, includeInactive);
    }
}
