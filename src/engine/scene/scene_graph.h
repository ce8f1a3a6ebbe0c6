#pragma once

#include <span>

#include "engine/scene/component.h"

/// The engine's side of nodes and components: it owns the roots and drives the life cycle. Not for game code.
class SceneGraph {
public:
    /// The scene number of roots that outlive scene switches.
    static constexpr int KEPT = -1;
    static inline int activeScene = 0;

    // Structure

    /// A node's children, or the roots.
    static Node::List& ListBelow(Node* parent);
    static int SceneOf(Node& node) { return node.Root().scene; }
    /// Looks among the roots of `scene` first.
    static Node* FindFromRoots(std::string_view path, int scene);
    static void Move(Node& node, Node* newParent);
    static void AnnounceNewParent(Node& node, bool keptWorldPose);

    // Birth: things are put together dormant, then woken.

    static Node& AddDormant(std::string name, Node* parent, int scene);
    static Component& AddDormant(std::unique_ptr<Component> component, Node& node);
    static void AnnounceLoaded(Node& root);
    static void Wake(std::span<Node* const> roots);
    static void Wake(Component& component);

    // Activity

    static void RefreshActivity(Node& node);
    static void Refresh(Component& component);

    // A frame

    static void RunStarts();
    static void RunPhysicsSteps() { RunStep(Component::PHYSICS, &Component::OnPhysicsStep); }
    static void RunFrameSteps() { RunStep(Component::FRAME, &Component::OnFrame); }
    static void RunAnimateSteps() { RunStep(Component::ANIMATE, &Component::OnAnimate); }
    static void RunLateSteps() { RunStep(Component::LATE, &Component::OnLateFrame); }
    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

    // Death

    static void Doom(Node& node, float afterSeconds);
    static void Doom(Component& component);
    static void DestroyDoomed();
    /// At once: only while no hook is running.
    static void Destroy(std::span<const Ref<Node>> nodes);

private:
    static void UpdateActiveFlags(Node& node, std::vector<Component*>& affected);
    static void RefreshAll(std::vector<Component*>& components);
    static void RunStep(Component::Step step, void (Component::*hook)());
    static void Retire(Component& component);
};
