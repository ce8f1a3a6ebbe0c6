/*
 * Carries out what changes or searches the tree around a node. Joining, moving, waking and dooming
 * go through `SceneGraph`, and this code adds the checks and the order of steps around those
 * calls. A change of parent refuses loops first, then moves the node, restores its world pose if
 * asked, and only then announces the move and refreshes activity. Searches return null when a step
 * leads nowhere.
 */
#include "engine/scene/node.h"

#include "engine/core/guard.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"

namespace {

Node* ChildNamed(const Node::List& nodes, std::string_view name) {
    const auto found = std::ranges::find(nodes, name, [](const auto& node) { return std::string_view(node->name); });
    return found == nodes.end() ? nullptr : found->get();
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node* node = &SceneGraph::AddDormant(std::move(name), parent, SceneGraph::activeScene);
    SceneGraph::Wake({&node, 1});
    return *node;
}

Node::~Node() {
    Expire();
}

void Node::Destroy() {
    DestroyAfter(0);
}

void Node::DestroyAfter(float seconds) {
    SceneGraph::Doom(*this, seconds);
}

void Node::KeepAcrossScenes() {
    // `scene` counts only on a root, so it is the root's that has to change.
    Root().scene = SceneGraph::KEPT;
}

bool Node::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

void Node::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) SceneGraph::RefreshActivity(*this);
}

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

void Node::SetParent(Node* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // Checked before anything changes, so a refused move leaves the node where it was. `IsWithin`
    // counts the node itself, so it cannot become its own parent either.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(FullPath() + " cannot move below itself");

    // Read before the move, because afterwards these would be worked out through the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    SceneGraph::Move(*this, newParent);
    MarkMoved();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->Scale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 below a parent of scale 2 needs a local scale of 3. Where the
            // parent's scale is 0 no local scale can restore it, so that axis keeps the one it
            // had.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        // `localScale` was written directly, without the setter that would have marked the node.
        MarkMoved();
    }
    SceneGraph::AnnounceNewParent(*this, keepWorldPose);
    SceneGraph::RefreshActivity(*this);
}

bool Node::IsWithin(const Node& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent && parent->IsWithin(ancestorOrSelf));
}

int Node::SiblingIndex() const {
    const List& siblings = SceneGraph::ListBelow(parent);
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    List& siblings = SceneGraph::ListBelow(parent);
    const auto from = siblings.begin() + SiblingIndex();
    // Clamping is what lets `MoveToLast` pass INT32_MAX.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Shifts the nodes between by one place: in A B C D, moving A to index 2 gives B C A D.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Node* Node::Find(std::string_view path) {
    if (path.starts_with('/')) return SceneGraph::FindFromRoots(path.substr(1), Root().scene);
    Node* node = this;
    for (const std::string& step : text::Split(path, "/")) {
        if (step.starts_with('~')) {
            const std::string_view wanted = std::string_view(step).substr(1);
            node = scenes::FindNearest(*node, [&](Node& candidate) { return candidate.name == wanted; });
        } else if (step != ".") {
            // Above a root `..` gives null, which ends the search below.
            node = step == ".." ? node->parent : ChildNamed(node->children, step);
        }
        if (!node) break;
    }
    return node;
}

std::string Node::FullPath() const {
    return (parent ? parent->FullPath() : "") + "/" + name;
}

bool Node::Send(std::string_view action, const Value& argument) {
    bool handled = false;
    // Counted beforehand, so a component that an action adds to this node is not run by the same
    // call. Every earlier one runs, even after another has handled the action.
    const size_t count = components.size();
    for (size_t index = 0; index < count; ++index) handled |= components[index]->RunAction(action, argument);
    return handled;
}

void Node::Attach(std::unique_ptr<Component> component) {
    SceneGraph::Wake(SceneGraph::AddDormant(std::move(component), *this));
}

void Node::ThrowMissing(const std::type_info& component) const {
    throw DataError(FullPath() + " has no " + TypeName(component));
}
