/*
 * Makes still pictures of a posed rig. Each entry of `stills` is turned into picture names with a
 * skin for each, and for each of these the model is posed and its shown pieces are gathered as
 * strokes. The packer then gets a drawing that stands for the strokes, and a callback that paints
 * them. Pieces reuse the drawings made for the skins, so `drawings` must be indexed as the model's
 * pictures are.
 */
#include "pack/rig/stills.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/rig/rig_pose.h"
#include "pack/rig/easel.h"

namespace rigs {
namespace {

constexpr float MARGIN = 2;
/// Pieces are rasterised this much finer than the still, so that placing them does not blur it.
constexpr float OVERSAMPLING = 2;

// One shown piece ready to paint, with its mesh already placed in the still's pixels.
struct Stroke {
    svg::Drawing drawing;
    std::vector<EaselPoint> points;
    std::vector<uint16_t> indices;
    Vec4 tint;
};

RigPose ReadPose(const Value& still, const RigModel& model) {
    RigPose pose{RigChannels(model)};
    // Several animations are applied to the same channels in the order listed. The time is limited
    // to each one's own length, so time 2 reads an animation of length 1.5 at 1.5.
    for (const Value& name : OneOrMany(still["animation"])) {
        const RigAnimation* animation = model.FindAnimation(name.AsText());
        if (!animation) name.Fail(fmt::format("unknown animation '{}'", name.AsText()));
        pose.channels.Apply(*animation, Clamp(NumberOr(still["time"], 0), 0, animation->length));
    }
    pose.Solve(model);
    return pose;
}

/// The skin that makes each of the entry's pictures.
std::map<std::string, int> ReadPictures(const Value& still, const std::vector<SkinPlan>& skins, const RigModel& model) {
    if (!still.Find("picture")) still.Fail("`picture` is missing");
    const Value* only = still.Find("skin");
    if (only && model.FindSkin(only->AsText()) < 0) only->Fail(fmt::format("unknown skin '{}'", only->AsText()));
    std::map<std::string, int> pictures;
    for (const SkinPlan& skin : skins) {
        if (only && skin.name != only->AsText()) continue;
        const std::string name = text::Replace(still["picture"].AsText(), "$skin", skin.name);
        // Where two skins lead to one name, the first in the plans' order makes the picture. With
        // "fox-$look", two skins of the look "red" give a single "fox-red".
        pictures.try_emplace(text::Replace(name, "$look", skin.look.name), model.FindSkin(skin.name));
    }
    return pictures;
}

/// Text that changes whenever the strokes' result would, for the cache.
std::string Fingerprint(const std::vector<Stroke>& strokes) {
    std::string print;
    const auto out = std::back_inserter(print);
    for (const auto& [drawing, points, indices, tint] : strokes) {
        fmt::format_to(out, "{} {} {} {} {} {}", drawing.markup, tint.r, tint.g, tint.b, tint.a,
                       fmt::join(indices, ","));
        for (const EaselPoint& point : points) fmt::format_to(out, " {} {}", point.position.x, point.position.y);
    }
    return print;
}

void AddStill(Packer& packer, const std::string& name, const Value& still, const RigModel& model, const RigSkin& skin,
              const std::vector<svg::Drawing>& drawings) {
    const RigPose pose = ReadPose(still, model);
    const float scale = NumberOr(still["scale"], 1);
    const Rect bounds = pose.Measure(model, skin);
    // A scale of zero or less ends here too.
    if (bounds.width * scale <= 0) still.Fail("this picture would be empty");

    std::vector<Stroke> strokes;
    // Strokes are gathered in slot order and painted in it, so the slots' order decides what
    // covers what.
    for (int slot = 0; slot < std::ssize(model.slots); ++slot) {
        const RigPiece* piece = pose.Shown(skin, slot);
        if (!piece) continue;
        const RigMesh& mesh = model.meshes[piece->mesh];
        Stroke& stroke =
            strokes.emplace_back(Stroke{drawings[piece->picture], {}, mesh.indices, pose.channels.SlotColor(slot)});
        // The stroke has its own copy of the drawing, so the shared `drawings` keep their density.
        // A scale of 0.5 gives a factor of 0.5 * 2 = 1.
        stroke.drawing.density *= scale * OVERSAMPLING;
        for (const RigVertex& vertex : mesh.vertices) {
            // The figure has y up and the still has y down, so both y and v are turned over. At
            // scale 2 the point (10, 20) lands on (20, -40).
            stroke.points.push_back({pose.Place(vertex) * Vec2(scale, -scale), {vertex.uv.x, 1 - vertex.uv.y}});
        }
    }

    // This markup serves as a key and is not drawn: the callback paints from `strokes` and takes
    // just the box and the density from its drawing.
    svg::Drawing whole{.where = still.Origin(), .markup = packer.CodeDigest("rig") + Fingerprint(strokes)};
    // The highest y becomes the top edge once turned over. Bounds from (0, 0) to (10, 20) at scale
    // 1.25 give the corner (-2, -27) and the size (17, 29), as 16.5 is rounded up to whole pixels.
    whole.box = {Vec2(bounds.x, -bounds.Max().y) * scale - MARGIN, glm::ceil(bounds.Size() * scale + 2 * MARGIN)};
    packer.AddPicture(name, whole, [&](const svg::Drawing& drawing) {
        Easel easel(*drawing.box, drawing.density);
        for (const Stroke& stroke : strokes) {
            easel.Paint(packer.Rasterise(stroke.drawing), stroke.points, stroke.indices, stroke.tint);
        }
        return easel.Finish();
    });
}

}  // namespace

void AddStills(Packer& packer, const Source& source, const std::vector<SkinPlan>& skins, const RigModel& model,
               const std::vector<svg::Drawing>& drawings) {
    for (const Value& still : OneOrMany(source.stills)) {
        AllowOnly(still, {"picture", "skin", "animation", "time", "scale"});
        // A fault in the pose is then reported once, not for every skin.
        ReadPose(still, model);
        const auto pictures = ReadPictures(still, skins, model);
        // The names are keys of a map, so no two of these tasks add the same picture.
        ForEachInParallel(std::vector(pictures.begin(), pictures.end()), [&](const auto& picture) {
            AddStill(packer, picture.first, still, model, model.skins[picture.second], drawings);
        });
    }
}

}  // namespace rigs
