#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// A scene load that is under way.
struct SceneLoad {
    /// Where `progress` rests while the activation is held.
    static constexpr float READY = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Scenes by name or build index (content/scenes/index.yaml), and searches through the loaded ones.
namespace scenes {

enum class Mode { Single, Additive };

// Switches happen at the end of the frame. An unknown scene logs an error and changes nothing.
void Load(std::string_view name, Mode mode = Mode::Single);
void Load(int buildIndex, Mode mode = Mode::Single);
/// Reads the scene in one frame and activates it in a later one; none for an unknown scene.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, Mode mode = Mode::Single);
std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, Mode mode = Mode::Single);
void Unload(std::string_view name);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
/// The scene that the program opens with.
std::string FirstName();
/// The scene last loaded in single mode.
const std::string& ActiveName();
/// -1 for a scene outside the build order.
int ActiveIndex();
/// Fires with the scene's name, after its `OnCreate` and before its `OnStart` hooks.
Event<const std::string&>& Loaded();

/// Of all loaded scenes, those kept across scenes included.
const Node::List& Roots();
/// The first active node of that name.
Node* FindByName(std::string_view name);
Node* FindByTag(std::string_view tag);
/// "/Canvas/Title/Play", active or not.
Node* FindByPath(std::string_view path);
/// The first node, active or not, that `wanted` accepts: at or below `from`, else below its parent, and so on outwards.
Node* FindNearest(Node& from, const std::function<bool(Node&)>& wanted);
/// Every active node, depth first.
std::vector<Node*> ActiveNodes();

/// The first `T` on an active node.
template <class T>
T* Find() {
    for (const auto& root : Roots()) {
        if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const auto& root : Roots()) {
        if (root->IsActive()) std::ranges::copy(root->GetAllInChildren<T>(), std::back_inserter(all));
    }
    return all;
}

/// `Node::Send` to every active node.
void Broadcast(std::string_view action, const Value& argument = {});

/// For the game loop: carries out the loads and unloads that are due.
void Switch();
/// For the game loop: destroys every node.
void DestroyAll();

}  // namespace scenes
