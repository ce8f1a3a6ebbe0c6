/*
 * Queues scene loads and unloads and carries them out together in `Switch`, away from the code
 * that asked for them. `Enqueue` resolves the asset at once, so an unknown name fails at the call
 * and never reaches the queue. `Switch` handles unloads first, then the requests in turn;
 * `Activate` clears the old scenes if the mode is single, builds the new nodes and wakes them.
 * Each activation gets a fresh number, which ties its roots to a name in `loaded`.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/plain_assets.h"
#include "engine/core/logs.h"
#include "engine/scene/node_loader.h"
#include "engine/scene/scene_graph.h"

namespace scenes {
namespace {

struct SceneAsset : Asset {
    static constexpr const char* KIND = "scene";
    static std::string FileName(std::string_view name) { return fmt::format("scenes/{}.scene", name); }
    static std::shared_ptr<SceneAsset> Decode(const AssetEntry& entry) {
        auto scene = std::make_shared<SceneAsset>();
        scene->nodes = entry.ReadJson()["nodes"].AsList();
        scene->bundle = entry.bundle;
        return scene;
    }

    Value::List nodes;
    std::shared_ptr<Bundle> bundle;
};

struct Request {
    std::shared_ptr<SceneAsset> scene;
    Mode mode;
    /// None for a plain load.
    std::shared_ptr<SceneLoad> load;
};

struct State {
    std::vector<Request> requests;
    std::vector<std::string> unloads;
    /// Names by scene number.
    std::map<int, std::string> loaded;
    // Counted up before use, so scenes are numbered from 1 and stay clear of `SceneGraph::KEPT`.
    // Numbers are not reused, so one scene opened twice has two.
    int lastNumber = 0;
    std::string activeName;
};

State& TheState() {
    static State state;
    return state;
}

/// {first: name, build: [names]}
const Value& Index() {
    static const Value none;
    const auto index = assets::Load<DataAsset>("scenes/index");
    return index ? index->data : none;
}

// With a build list of A, null, C, index 0 gives "A", 1 gives "1" and 7 gives "7".
std::string NameAt(int buildIndex) {
    const Value::List& build = Index()["build"].AsList();
    // A number left free reads as itself, so that its error says which.
    const bool named = buildIndex >= 0 && buildIndex < std::ssize(build) && !build[buildIndex].IsNull();
    return named ? build[buildIndex].ToText() : std::to_string(buildIndex);
}

bool Enqueue(std::string_view name, Mode mode, std::shared_ptr<SceneLoad> load) {
    const auto scene = assets::Resolve<SceneAsset>(name, nullptr);
    if (!scene) {
        logs::Error("There is no scene \"{}\"", name);
        return false;
    }
    // Asked for twice in one frame, a scene still opens once.
    auto& requests = TheState().requests;
    // A single load would destroy what the earlier plain requests open, additive ones included, so
    // they go. Requests with a `SceneLoad` stay, because a caller holds that object and waits for
    // it.
    if (mode == Mode::Single) std::erase_if(requests, [](const Request& earlier) { return !earlier.load; });
    requests.push_back({scene, mode, std::move(load)});
    return true;
}

void DestroyScenes(const std::function<bool(int scene)>& goes) {
    // Hooks of the dying may make new roots.
    for (;;) {
        std::vector<Ref<Node>> dying;
        for (const auto& root : Roots()) {
            if (goes(SceneGraph::SceneOf(*root))) dying.emplace_back(*root);
        }
        if (dying.empty()) break;
        SceneGraph::Destroy(dying);
    }
    // Names go last, so that `IsLoaded` still answers true in the hooks of the dying.
    std::erase_if(TheState().loaded, [&](const auto& scene) { return goes(scene.first); });
}

void Activate(const Request& request) {
    State& state = TheState();
    const int number = ++state.lastNumber;
    if (request.mode == Mode::Single) {
        DestroyScenes([](int scene) { return scene != SceneGraph::KEPT; });
        // Set after the destruction: hooks of the dying still see the old scene as the active one.
        SceneGraph::activeScene = number;
        state.activeName = request.scene->Name();
    }
    // Entered before the nodes wake, so that their `OnCreate` hooks find the scene loaded.
    state.loaded[number] = request.scene->Name();

    NodeLoader loader(request.scene->bundle.get(), number);
    for (const Value& node : request.scene->nodes) loader.Add(node, nullptr);
    loader.Finish();
    loader.Wake();
    // Written into the object that the caller holds. The assignment also puts `allowActivation`
    // back to its default.
    if (request.load) *request.load = {.progress = 1, .isDone = true};
    Loaded().Fire(request.scene->Name());
}

bool IsDue(const Request& request) {
    if (!request.load) return true;
    // The first `Switch` finds progress 0, raises it to 0.9 and answers no. A later one finds 0.9
    // and leaves the answer to `allowActivation`, so an asynchronous load takes at least two
    // switches.
    return std::exchange(request.load->progress, SceneLoad::READY) > 0 && request.load->allowActivation;
}

}  // namespace

void Load(std::string_view name, Mode mode) {
    Enqueue(name, mode, nullptr);
}

void Load(int buildIndex, Mode mode) {
    Load(NameAt(buildIndex), mode);
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, Mode mode) {
    const auto load = std::make_shared<SceneLoad>();
    return Enqueue(name, mode, load) ? load : nullptr;
}

std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, Mode mode) {
    return LoadAsync(NameAt(buildIndex), mode);
}

// The name is not checked here; one that is not loaded matches nothing in `Switch`.
void Unload(std::string_view name) {
    TheState().unloads.emplace_back(name);
}

bool Exists(std::string_view name) {
    return assets::Resolve<SceneAsset>(name, nullptr) != nullptr;
}

bool IsLoaded(std::string_view name) {
    return std::ranges::any_of(TheState().loaded, [&](const auto& scene) { return scene.second == name; });
}

std::string FirstName() {
    return Index()["first"].ToText();
}

const std::string& ActiveName() {
    return TheState().activeName;
}

int ActiveIndex() {
    const Value::List& build = Index()["build"].AsList();
    const auto found = std::ranges::find(build, Value(ActiveName()));
    return found == build.end() ? -1 : static_cast<int>(found - build.begin());
}

Event<const std::string&>& Loaded() {
    static Event<const std::string&> event;
    return event;
}

void Switch() {
    State& state = TheState();
    for (const std::string& name : std::exchange(state.unloads, {})) {
        // A copy, because `DestroyScenes` erases from `state.loaded` while it asks this predicate.
        // Kept roots have a number that is not in the map, so they survive.
        const auto loaded = state.loaded;
        DestroyScenes([&](int scene) { return loaded.contains(scene) && loaded.at(scene) == name; });
    }
    // The queue is emptied first. A load requested by a hook during an activation waits for the
    // next `Switch`, but one requested during the unloads above is still taken in this one.
    for (Request& request : std::exchange(state.requests, {})) {
        if (IsDue(request)) {
            Activate(request);
        } else {
            state.requests.push_back(std::move(request));
        }
    }
}

void DestroyAll() {
    DestroyScenes([](int) { return true; });
    // Cleared after the destruction, since dying hooks may still have asked for loads.
    TheState().requests.clear();
}

}  // namespace scenes
