/*
 * Takes nodes and components from dormant assembly through waking, starting and stepping to
 * destruction, calling their hooks on the way. A change of activity passes through
 * `UpdateActiveFlags`, which corrects the flags and collects the components, and then `Refresh`,
 * which compares what a component should be with what it is and runs the hooks in between.
 * `Refresh` queues newcomers in `unstarted`, `RunStarts` moves them to the `stepping` lists, and
 * `RunStep` walks those. Doomed things wait until `DestroyDoomed`.
 */
#include "engine/scene/scene_graph.h"

#include "engine/core/frame.h"
#include "engine/core/guard.h"

namespace {

struct DoomedNode {
    Ref<Node> node;
    double time;
};

struct State {
    Node::List roots;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 4> stepping;
    std::vector<DoomedNode> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

// Never destroyed: a program that exits without shutting down must not run destructors against dead devices.
State& TheState() {
    static State& state = *new State;
    return state;
}

// A hook that throws is reported and passed over, so that it neither ends the loop over the other
// components nor leaves a destruction half done.
template <class Hook>
void Call(Component& component, Hook&& hook) {
    try {
        std::invoke(hook, component);
    } catch (...) {
        ReportCaughtException((TypeName(typeid(component)) + " on " + component.Owner().FullPath()).c_str());
    }
}

/// After all components of the same or a lower order.
void InsertInOrder(std::vector<Ref<Component>>& list, Component& component) {
    // Searching from the back keeps equals in order of arrival: a new 0 among 0, 0, 5 passes the 5
    // and lands third. Dead entries have no order and are stepped over.
    auto place = list.end();
    while (place != list.begin() && (!place[-1] || place[-1]->Info().order > component.Info().order)) --place;
    list.insert(place, component);
}

std::vector<Component*> RunningComponents() {
    std::vector<Component*> running;
    for (const auto& root : TheState().roots) {
        std::ranges::copy_if(root->GetAllInChildren<Component>(), std::back_inserter(running), &Component::IsRunning);
    }
    return running;
}

}  // namespace

Node::List& SceneGraph::ListBelow(Node* parent) {
    return parent ? parent->children : TheState().roots;
}

Node* SceneGraph::FindFromRoots(std::string_view path, int scene) {
    const size_t slash = path.find('/');
    // "Canvas/Title/Play" gives the root name "Canvas" and the rest "Title/Play"; "Canvas" alone
    // leaves ".".
    const std::string_view rest = slash == std::string_view::npos ? "." : path.substr(slash + 1);
    for (const bool sameScene : {true, false}) {
        for (const auto& root : TheState().roots) {
            if ((root->scene == scene) != sameScene || root->name != path.substr(0, slash)) continue;
            if (Node* found = root->Find(rest)) return found;
        }
    }
    return nullptr;
}

void SceneGraph::Move(Node& node, Node* newParent) {
    // Read while the old links still stand. Below the top only the root's number counts, so a node
    // that may become a root needs its own brought up to date.
    node.scene = SceneOf(node);
    Node::List& siblings = ListBelow(node.parent);
    const auto place = siblings.begin() + node.SiblingIndex();
    ListBelow(newParent).push_back(std::move(*place));
    siblings.erase(place);
    node.parent = newParent;
}

void SceneGraph::AnnounceNewParent(Node& node, bool keptWorldPose) {
    // By index, with the size read afresh, because a hook may add components and make the vector
    // reallocate.
    for (size_t index = 0; index < node.components.size(); ++index) {
        Call(*node.components[index], [&](Component& component) { component.OnParentChanged(keptWorldPose); });
    }
}

Node& SceneGraph::AddDormant(std::string name, Node* parent, int scene) {
    Node& node = *ListBelow(parent).emplace_back(new Node);
    node.name = std::move(name);
    node.parent = parent;
    node.scene = scene;
    return node;
}

Component& SceneGraph::AddDormant(std::unique_ptr<Component> component, Node& node) {
    component->owner = &node;
    return *node.components.emplace_back(std::move(component));
}

void SceneGraph::AnnounceLoaded(Node& root) {
    for (Component* component : root.GetAllInChildren<Component>(true)) Call(*component, &Component::OnLoaded);
}

// All trees go into one list before the first hook, so that component order holds across the whole
// batch and not just within one root.
void SceneGraph::Wake(std::span<Node* const> roots) {
    std::vector<Component*> affected;
    for (Node* root : roots) {
        root->Walk([](Node& node) { node.dormant = false; });
        UpdateActiveFlags(*root, affected);
    }
    RefreshAll(affected);
}

void SceneGraph::Wake(Component& component) {
    Call(component, &Component::OnLoaded);
    Refresh(component);
}

void SceneGraph::RefreshActivity(Node& node) {
    std::vector<Component*> affected;
    UpdateActiveFlags(node, affected);
    RefreshAll(affected);
}

// Every flag is right before any hook runs, so that a hook finds the nodes that wake with its own.
void SceneGraph::UpdateActiveFlags(Node& node, std::vector<Component*>& affected) {
    // The parent's flag must already be right, hence the walk from the top down. A child with
    // `activeSelf` set below an inactive parent comes out inactive.
    const bool active = node.activeSelf && !node.dormant && (!node.parent || node.parent->active);
    if (std::exchange(node.active, active) == active) return;
    for (const auto& component : node.components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : node.children) UpdateActiveFlags(*child, affected);
}

void SceneGraph::RefreshAll(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, [](Component* component) { return component->Info().order; });
    for (Component* component : components) Refresh(*component);
}

void SceneGraph::Refresh(Component& component) {
    // Needs an active node but not an enabled component. The flag is set before the hook so that a
    // `Refresh` from inside it cannot create twice.
    if (!component.created && !component.destroyed && component.owner->active) {
        component.created = true;
        Call(component, &Component::OnCreate);
    }
    // Worked out after `OnCreate`, which may have disabled the component or switched off its node.
    const bool shouldRun = component.enabled && component.owner->active && !component.destroyed;
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    if (shouldRun && !component.started) {
        // Enabled in frame 10, it steps from frame 11 on, even if `RunStarts` still reaches it in
        // frame 10.
        component.firstStepFrame = frame::Count() + 1;
        InsertInOrder(TheState().unstarted, component);
    }
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void SceneGraph::RunStarts() {
    State& state = TheState();
    // An `OnStart` may enable further components. They land in the emptied list and start in the
    // next turn, within the same call.
    while (!state.unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(state.unstarted, {})) {
            // A component that is off drops out with `started` still false, so `Refresh` queues it
            // again when it comes on. The exchange catches a second entry, left by switching off
            // and on before the start.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            // It joins all four lists; after a pass, `RunStep` strikes it from a list whose step
            // it lacks.
            for (auto& list : state.stepping) InsertInOrder(list, *component);
            Call(*component, &Component::OnStart);
        }
    }
}

void SceneGraph::RunStep(Component::Step step, void (Component::*hook)()) {
    // Only `RunStarts` adds to the list, so it holds still meanwhile.
    auto& list = TheState().stepping[step];
    const int64_t now = frame::Count();
    constexpr size_t AHEAD = 8;
    for (size_t index = 0; index < list.size(); ++index) {
        // The components lie all over memory; asked for ahead, they are at hand in their turn.
        if (index + AHEAD < list.size()) list[index + AHEAD].Prefetch();
        Component* component = list[index].Get();
        if (component && component->running && component->firstStepFrame <= now) Call(*component, hook);
    }
    std::erase_if(list, [step](const Ref<Component>& entry) { return !entry || !entry->hasStep[step]; });
}

void SceneGraph::AnnouncePause(bool paused) {
    for (Component* component : RunningComponents()) Call(*component, [&](Component& c) { c.OnPause(paused); });
}

void SceneGraph::AnnounceQuit() {
    for (Component* component : RunningComponents()) Call(*component, &Component::OnQuit);
}

// A node doomed twice dies once: when it is gone, the other `Ref` is empty and gets skipped.
void SceneGraph::Doom(Node& node, float afterSeconds) {
    TheState().doomedNodes.push_back({node, frame::Time() + afterSeconds});
}

void SceneGraph::Doom(Component& component) {
    TheState().doomedComponents.emplace_back(component);
}

void SceneGraph::DestroyDoomed() {
    State& state = TheState();
    // Whatever the dying doom in turn goes in the same frame.
    for (;;) {
        std::vector<Ref<Node>> nodes;
        std::erase_if(state.doomedNodes, [&](const DoomedNode& doomed) {
            if (doomed.time <= frame::Time()) nodes.push_back(doomed.node);
            return doomed.time <= frame::Time() || !doomed.node;
        });
        if (nodes.empty() && state.doomedComponents.empty()) return;

        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            auto& components = component->owner->components;
            // Looked up only after the hooks, which may have added components and moved the
            // vector's contents.
            components.erase(std::ranges::find(components, component.Get(), &std::unique_ptr<Component>::get));
        }
        Destroy(nodes);
    }
}

void SceneGraph::Destroy(std::span<const Ref<Node>> nodes) {
    // Every hook runs before anything is freed, so that those dying together can still reach each other.
    for (const Ref<Node>& node : nodes) {
        if (!node) continue;
        // Being dormant overrides `activeSelf`, so the whole subtree goes inactive and its running
        // components get `OnDisable`.
        node->dormant = true;
        RefreshActivity(*node);
    }
    for (const Ref<Node>& node : nodes) {
        if (!node) continue;
        for (Component* component : node->GetAllInChildren<Component>(true)) {
            // An earlier `OnDestroy` may have moved this component's node out of the dying tree;
            // then it lives on.
            if (component->owner->IsWithin(*node)) Retire(*component);
        }
    }
    for (const Ref<Node>& node : nodes) {
        // Empty when an ancestor in the same batch has already taken this node with it.
        if (!node) continue;
        Node::List& siblings = ListBelow(node->parent);
        const auto place = siblings.begin() + node->SiblingIndex();
        const std::unique_ptr<Node> dying = std::move(*place);
        siblings.erase(place);
    }
}

// With `destroyed` set first, `Refresh` can only switch the component off, so `OnDisable` comes
// before `OnDestroy`. One whose node was never active gets neither.
void SceneGraph::Retire(Component& component) {
    if (std::exchange(component.destroyed, true)) return;
    Refresh(component);
    if (component.created) Call(component, &Component::OnDestroy);
}
