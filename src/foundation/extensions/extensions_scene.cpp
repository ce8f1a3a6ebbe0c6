/*
 * Finds nodes by path, turns nodes into buttons, tests what is on the screen and prepares
 * pictures. The two visibility tests share CornersOnScreen, which counts the corners seen.
 * OnUpClick works over time: the release starts a tween, and the click comes from its end.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/rig/rig_graphic.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/extensions/extensions.h"
#include "foundation/input/event_trigger_listener.h"

namespace ContainerCoreMain::Extensions {
namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr float BUTTON_SECONDS = 0.1f;
constexpr const char* BUTTON_TWEEN = "common_button_rotate";

int CornersOnScreen(const UiRect& rect, const Camera* camera) {
    const Rect onScreen = Rect::FromCorners(Vec2(0), screen::Size());
    const Canvas* canvas = Canvas::Above(rect.Owner());
    const auto isSeen = [&](const Vec3& corner) {
        const Vec2 point = canvas   ? canvas->WorldToScreen(corner)
                           : camera ? camera->WorldToScreen(corner)
                                    : Vec2(corner);
        return onScreen.Contains(point);
    };
    return static_cast<int>(std::ranges::count_if(rect.WorldCorners(), isSeen));
}

}  // namespace

std::string GetHierarchyPath(const Node& node) {
    // Drops the leading "/": "/Root/Item" becomes "Root/Item".
    return node.FullPath().substr(1);
}

Node* FindByHierarchyPath(std::string_view path) {
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    for (const auto& root : scenes::Roots()) {
        // The name alone is not enough, as a root of another scene may share it. The first match
        // settles the answer, even when nothing is found below it.
        if (root->name != path.substr(0, slash) || SceneGraph::SceneOf(*root) != SceneGraph::activeScene) continue;
        return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void OnUpClick(Node& node, ClickAction onClick, bool doScale) {
    const auto dip = [doScale](Node& button, const PointerEvent&) {
        if (doScale) tween::ScaleTo(button, PRESSED_SCALE, BUTTON_SECONDS).WithEase(Ease::InBack).WithId(BUTTON_TWEEN);
    };
    // The delay equals the length of the dip, which leaves a quick tap time to dip fully. The
    // click comes 0.1 + 0.1 = 0.2 seconds after the release, also without doScale, as this tween
    // runs either way.
    const auto springBack = [onClick](Node& button, const PointerEvent& release) {
        tween::ScaleTo(button, 1, BUTTON_SECONDS)
            .WithEase(Ease::OutBack)
            .WithDelay(BUTTON_SECONDS)
            .WithId(BUTTON_TWEEN)
            .OnComplete(button, [onClick, &button, release] {
                if (onClick) onClick(button, release);
            });
    };
    YUVEX::MODULE::EventTriggerListener::Get(node).SetCommonClick(dip, springBack);
}

bool IsFullyVisibleFrom(const UiRect& rect, const Camera* camera) {
    return CornersOnScreen(rect, camera) == 4;
}

bool IsVisibleFrom(const UiRect& rect, const Camera* camera) {
    return CornersOnScreen(rect, camera) > 0;
}

void ChangeSkin(RigGraphic& graphic, std::string_view skin) {
    graphic.GetRig().SetSkin(skin);
    graphic.GetRig().ResetToSetupPose();
}

Rect BestFit(const Texture& picture, float width, float height, float scale, bool isRotate) {
    const Vec2 native = picture.Size();
    const float aspect = isRotate ? native.y / native.x : native.x / native.y;
    // A picture of 200 x 100 in a box of 100 x 100 has aspect 2, more than the box's 1, so it fits
    // the width: 100 x 50 at (0, 25). Rotated, its aspect is 0.5 and it fits the height: 50 x 100
    // at (25, 0).
    const bool fitsHeight = width <= 0 || (height > 0 && width / height >= aspect);
    const Vec2 size = scale * (fitsHeight ? Vec2(height * aspect, height) : Vec2(width, width / aspect));
    // A free side is centred on 0: for that picture, width 100 and height 0 put y at -25.
    return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

std::shared_ptr<Texture> CreateTextureFromAtlas(const Texture& atlas, const Rect& region, int fullWidth,
                                                int fullHeight) {
    const Vec2i full(fullWidth, fullHeight);
    const Vec2i corner = glm::clamp(Vec2i(region.Min()), Vec2i(0), full);
    const Vec2i size = glm::clamp(Vec2i(region.Size()), Vec2i(0), full);
    if (size.x == 0 || size.y == 0) return nullptr;

    const Image source = atlas.ReadPixels();
    // The last pixel that may be read. With an atlas and a full width of 1024, a corner at 1000
    // and 50 columns, the 26 columns past 1023 repeat it.
    const Vec2i last = glm::min(full, Vec2i(source.width, source.height)) - 1;
    Image copy(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            copy.At(x, y) = source.At(std::min(corner.x + x, last.x), std::min(corner.y + y, last.y));
        }
    }
    return std::make_shared<Texture>(std::move(copy), Sampling{.mipmaps = false});
}

std::vector<std::shared_ptr<Texture>> ToTextureArray(std::span<const std::shared_ptr<Asset>> assets) {
    std::vector<std::shared_ptr<Texture>> textures;
    // Null entries are kept, so that each texture has the index of its asset.
    for (const auto& asset : assets) textures.push_back(std::dynamic_pointer_cast<Texture>(asset));
    return textures;
}

}  // namespace ContainerCoreMain::Extensions
