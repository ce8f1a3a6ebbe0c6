/*
 * Shoots one rig in rows of pictures. ShootRig puts the rig, its renderer and the guide lines on
 * one node, then asks for a row of skins or for a row per animation and skin. Both kinds of row
 * are first written down as a list of shots, which ShootSeries then poses and photographs. All
 * shots share the same rig, which keeps its last pose, so each must be struck right before it is
 * measured or shot.
 */
#include <fmt/core.h>

#include "engine/render/draw_list.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_renderer.h"
#include "sheet/studio.h"

namespace {

constexpr int USUAL_FRAMES = 8;

/// Draws the ground line through a rig's origin and, if asked, its bones.
class Guides : public Renderer {
public:
    void Draw(DrawList& list) override {
        constexpr float FAR = 100;
        constexpr Color GROUND{0.3f, 0.2f, 0.4f, 0.2f};
        constexpr Color BONE{0.9f, 0, 0.2f, 0.8f};

        // The framing comes from the rig's bounds alone, so this line can run far past the picture
        // without widening it.
        AddLine(list, {-FAR, 0}, {FAR, 0}, pixel, GROUND);
        if (!showsBones) return;
        Rig& rig = Owner().Require<Rig>();
        const auto joint = [&](int bone) { return rig.Pose().bones[bone].position * rig.PixelScale(); };
        for (int bone = 0; bone < std::ssize(rig.Model().bones); ++bone) {
            // Four pixels long and four wide, this line is a square centred on the joint.
            AddLine(list, joint(bone) - Vec2(2 * pixel, 0), joint(bone) + Vec2(2 * pixel, 0), 4 * pixel, BONE);
            const int parent = rig.Model().bones[bone].parent;
            // A bone whose parent is bone 0 gets its square but no line.
            if (parent > 0) AddLine(list, joint(parent), joint(bone), pixel, BONE);
        }
    }

    bool showsBones = false;
    /// One pixel of the sheet, in world units.
    float pixel = 1;

private:
    static void AddLine(DrawList& list, Vec2 from, Vec2 to, float width, Color color) {
        const Vec2 side = Rotated(Normalized(to - from), 90) * width / 2.f;
        const Vertex corners[] = {{from - side}, {to - side}, {to + side}, {from + side}};
        list.AddTriangles(nullptr, corners, QUAD_INDICES, color);
    }
};

struct Shot {
    std::string skin;
    std::string animation;
    float time = 0;
    std::string label;
};

// Layers take the tracks after the animation: with an animation and two layers these are 0, 1 and
// 2, without one the layers get 0 and 1. No track is cleared here, so the shots of one rig must
// all have an animation or all lack one, as ShootRig sees to.
void Strike(Rig& rig, const Shot& shot, const Request& request) {
    rig.SetSkin(shot.skin);
    int track = 0;
    if (!shot.animation.empty()) rig.Play(track++, shot.animation, false)->Seek(shot.time);
    for (const std::string& layer : request.layers) rig.Play(track++, layer, true)->Seek(shot.time);
}

/// All with the same framing, so that they can be compared.
void ShootSeries(Studio& studio, Rig& rig, const std::vector<Shot>& shots) {
    Rect area;
    for (const Shot& shot : shots) {
        Strike(rig, shot, studio.request);
        area = Union(area, rig.LocalBounds());
    }
    // The common area is known only after every shot has been struck once, hence the second round.
    for (const Shot& shot : shots) {
        Strike(rig, shot, studio.request);
        studio.Shoot(area, shot.label);
    }
    studio.sheet.EndRow();
}

/// The names as given, or for "all", those of all the items.
template <class Items>
std::vector<std::string> Chosen(const std::vector<std::string>& names, const Items& items) {
    // "all" counts only when it stands alone; next to other names it is passed on as a name
    // itself. An empty list stays empty.
    if (names != std::vector<std::string>{"all"}) return names;
    std::vector<std::string> all;
    all.reserve(items.size());
    for (const auto& item : items) all.push_back(item.name);
    return all;
}

void ShootSkins(Studio& studio, Rig& rig) {
    const Request& request = studio.request;
    std::vector<Shot> shots;
    for (const std::string& skin :
         Chosen(request.skins.empty() ? std::vector<std::string>{"all"} : request.skins, rig.Model().skins)) {
        // With no animation to seek in, the time reaches only the layers.
        shots.push_back({.skin = skin, .time = request.seconds, .label = skin});
    }
    ShootSeries(studio, rig, shots);
}

void ShootStrip(Studio& studio, Rig& rig, const std::string& skin, const std::string& animation) {
    const float length = rig.Play(0, animation, false)->Length();
    const int frames = studio.request.frames > 0 ? studio.request.frames : USUAL_FRAMES;
    std::vector<Shot> shots;
    for (int frame = 0; frame < frames; ++frame) {
        // The end itself is left out: a length of 2 in 8 frames gives 0, 0.25 and so on up to
        // 1.75.
        const float time = length * static_cast<float>(frame) / static_cast<float>(frames);
        shots.push_back({skin, animation, time, frame == 0 ? animation : fmt::format("{:.2f}", time)});
    }
    ShootSeries(studio, rig, shots);
}

}  // namespace

void ShootRig(Studio& studio, const std::string& name) {
    const Request& request = studio.request;
    const auto data = assets::Load<RigData>(name);
    if (!data) throw std::invalid_argument(fmt::format("there is no rig \"{}\"", name));
    Node& node = Node::Create(name);
    Rig& rig = node.Add<Rig>();
    rig.SetData(data);
    node.Add<RigRenderer>().rig = rig;
    Guides& guides = node.Add<Guides>();
    guides.showsBones = request.bones;
    guides.pixel = 1 / (PIXELS_PER_UNIT * request.scale);
    guides.sortingOrder = request.bones ? 1 : -1;

    if (request.animations.empty()) ShootSkins(studio, rig);
    // No skins asked for means the rig's current one here, but all of them in ShootSkins. With no
    // animations the loop below has nothing to do.
    const auto skins = request.skins.empty() ? std::vector{rig.Skin()} : Chosen(request.skins, rig.Model().skins);
    for (const std::string& animation : Chosen(request.animations, rig.Model().animations)) {
        for (const std::string& skin : skins) ShootStrip(studio, rig, skin, animation);
    }
    node.SetActive(false);
}
