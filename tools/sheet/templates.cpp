/*
 * Shoots a template while it runs in the game loop. Its tree is trimmed before it is instantiated,
 * so the dropped components are never created. One frame then runs before the area is measured,
 * and that area serves for all the shots, however far things move later.
 */
#include <fmt/core.h>

#include "engine/rig/rig.h"
#include "engine/rig/rig_renderer.h"
#include "engine/scene/game_loop.h"
#include "engine/scene/template.h"
#include "sheet/studio.h"

namespace {

constexpr double FRAME = 1.0 / 60;

/// The game's own components need the rest of the game, and bodies would fall out of the picture.
void KeepWhatIsSeen(Value& node) {
    if (Value* components = node.Find("components"); components && components->IsMap()) {
        std::erase_if(components->AsMap(), [](const Value::Member& component) {
            // A key such as "Light#2" stands for the type "Light"; a key without "#" is taken
            // whole.
            const std::string type = component.key.substr(0, component.key.find('#'));
            return !TypeInfo::Find(type) || type.find("Body") != std::string::npos;
        });
    }
    if (Value* children = node.Find("children"); children && children->IsList()) {
        for (Value& child : children->AsList()) KeepWhatIsSeen(child);
    }
}

Rect DrawnArea(Node& root) {
    Rect area;
    for (const Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        if (!renderer) continue;
        const auto* figure = dynamic_cast<const RigRenderer*>(renderer);
        const Bounds bounds = figure && figure->rig ? figure->rig->WorldBounds() : renderer->WorldBounds();
        area = Union(area, Rect::FromCorners(bounds.min, bounds.max));
    }
    return area;
}

void Run(double seconds) {
    // Rounds to whole frames: 0.1 seconds run 6, while anything under half a frame runs none.
    for (auto frames = std::lround(seconds / FRAME); frames > 0; --frames) game_loop::RunFrame(FRAME);
}

}  // namespace

void ShootTemplate(Studio& studio, const std::string& name) {
    const auto whole = assets::Load<Template>(name);
    if (!whole) throw std::invalid_argument(fmt::format("there is no template \"{}\"", name));
    const auto seen = std::make_shared<Template>(*whole);
    KeepWhatIsSeen(seen->root);
    const Ref<Node> root = Instantiate(seen);
    root->SetActive(true);
    Run(FRAME);

    // What moves or sprays gets room to do so.
    constexpr float LEEWAY = 1;
    const Request& request = studio.request;
    const int frames = std::max(request.frames, 1);
    const Rect drawn = DrawnArea(*root);
    const float leeway = request.seconds > 0 ? LEEWAY : 0;
    const Rect area = Rect::FromCorners(drawn.Min() - leeway, drawn.Max() + leeway);
    for (int frame = 1; frame <= frames; ++frame) {
        // Time passes before each shot, so 2 seconds in 4 frames are shot at 0.5, 1, 1.5 and 2,
        // the first labelled with the name. With 0 seconds nothing moves between shots.
        const double step = static_cast<double>(request.seconds) / frames;
        Run(step);
        studio.Shoot(area, frame == 1 ? name : fmt::format("{:.2f}", step * frame));
    }
    if (frames > 1) studio.sheet.EndRow();
    if (root) root->SetActive(false);
}
