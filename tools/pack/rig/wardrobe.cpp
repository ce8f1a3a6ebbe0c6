/*
 * Dresses a figure in its skins. The drawings of all sheets are first gathered by id; then each
 * skin gets a piece for every attachment of every slot, which refers to a picture and a mesh by
 * index. Pictures and meshes are only listed at that stage, without repeats, and are packed and
 * built in parallel at the end. So all skins must be added before Finish, which also gives the
 * list of drawings away.
 */
#include "pack/rig/wardrobe.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "pack/rig/meshes.h"

namespace rigs {
namespace {

constexpr int SOFT_EDGE_TEXELS = 1;

/// Scale to the nearest half power of two, so that a piece which is only a little resized still shares its texels.
float DensityFactor(float scale) {
    // Doubling the logarithm before rounding makes the steps half powers. 0.9 gives 2 * -0.15,
    // which rounds to 0 and so to a factor of 1; 0.6 gives 2 * -0.74, which rounds to -1 and so to
    // 0.71. The scale must be above zero.
    return std::exp2(std::round(2 * std::log2(scale)) / 2);
}

class Wardrobe {
public:
    Wardrobe(Packer& packer, const std::string& rigName, const Source& source, Figure& figure)
        : packer(packer), rigName(rigName), source(source), figure(figure), model(figure.model) {
        for (const auto& [file, placement] : source.sheets) {
            const svg::Sheet sheet(file, packer.Palette());
            // When two sheets have a drawing of the same id, the later sheet's replaces the
            // earlier one's.
            for (const std::string& id : sheet.Ids()) groups.insert_or_assign(id, Group{sheet, placement});
        }
    }

    void AddSkin(const SkinPlan& plan) {
        RigSkin& skin = model.skins.emplace_back(RigSkin{plan.name});
        for (size_t slot = 0; slot < model.slots.size(); ++slot) {
            std::vector<RigPiece>& pieces = skin.pieces.emplace_back();
            for (size_t attachment = 0; attachment < model.slots[slot].attachments.size(); ++attachment) {
                const std::string id = ChooseDrawing(plan.look, slot, attachment);
                // The piece is added even when there is nothing to draw, so that a piece's index
                // stays that of its attachment.
                RigPiece& piece = pieces.emplace_back();
                if (id.empty()) continue;
                piece.picture = PictureOf(id, plan.look);
                piece.mesh = MeshOf(id, slot, piece.picture);
            }
        }
    }

    std::vector<svg::Drawing> Finish() {
        // The boxes wait here until the meshes are built. Build takes a drawing that already has a
        // box for one without a soft edge, so storing them sooner would change the meshes.
        std::vector<svg::Box> boxes(drawings.size());
        InParallel(drawings.size(), [&](size_t i) { boxes[i] = packer.AddPicture(model.pictures[i], drawings[i]); });
        // Sized beforehand, so that each task writes to its own element and nothing moves
        // meanwhile.
        model.meshes.resize(meshPlans.size());
        InParallel(meshPlans.size(), [&](size_t i) { model.meshes[i] = Build(meshPlans[i]); });
        for (size_t i = 0; i < drawings.size(); ++i) drawings[i].box = boxes[i];
        return std::move(drawings);
    }

private:
    struct Group {
        svg::Sheet sheet;
        Placement placement;
    };

    /// A drawing has one mesh in a slot, whatever its colours.
    struct MeshPlan {
        std::string id;
        size_t slot;
        int picture;
    };

    std::string ChooseDrawing(const Look& look, size_t slot, size_t attachment) const {
        const std::vector<std::string> candidates = look.Candidates(model.slots[slot].attachments[attachment]);
        // The first candidate that fits wins. An empty one always fits and means that nothing is
        // drawn, even if a later candidate exists.
        for (const std::string& id : candidates) {
            if (id.empty() || groups.contains(id)) return id;
        }
        if (figure.plans[slot].optional) return "";
        figure.plans[slot].mentions[attachment].Fail(
            fmt::format("no sheet of the rig '{}' has the drawing '{}' (slot '{}', look '{}')", rigName,
                        text::Join(candidates, "' or '"), model.slots[slot].name, look.name));
    }

    svg::Drawing Draw(const std::string& id, const Look& look) const {
        const Group& group = groups.at(id);
        try {
            svg::Drawing drawing = group.sheet.Group(id, look.colors);
            // The texels follow the size at which the drawing ends up in the figure, which is the
            // sheet's placement times the rig's own scale.
            drawing.density *= DensityFactor(group.placement.scale * source.scale);
            return drawing;
        } catch (const std::exception& error) {
            throw DataError(fmt::format("{} (rig '{}', look '{}')", error.what(), rigName, look.name));
        }
    }

    int PictureOf(const std::string& id, const Look& look) {
        svg::Drawing drawing = Draw(id, look);
        // The markup is part of the key, so looks that leave a drawing with the same markup share
        // one picture, named after the first of them. The size is read before the push below and
        // is thus the new drawing's index.
        const auto [known, isNew] = pictureIndices.try_emplace({id, drawing.markup}, drawings.size());
        if (isNew) {
            model.pictures.push_back(fmt::format("rigs/{}/{}/{}", rigName, look.name, id));
            drawings.push_back(std::move(drawing));
        }
        return known->second;
    }

    int MeshOf(const std::string& id, size_t slot, int picture) {
        // Later looks reuse the mesh planned from the first look's picture. The slot is in the key
        // because Build also depends on the slot's plan.
        const auto [known, isNew] = meshIndices.try_emplace({id, slot}, meshPlans.size());
        if (isNew) meshPlans.push_back({id, slot, picture});
        return known->second;
    }

    RigMesh Build(const MeshPlan& plan) const {
        const svg::Drawing& drawing = drawings[plan.picture];
        const svg::Picture picture = packer.Rasterise(drawing);
        const Placement& placement = groups.at(plan.id).placement;
        const Vec2 topLeft = source.ToFigure(placement(picture.box.corner));
        const Vec2 bottomRight = source.ToFigure(placement(picture.box.corner + picture.box.size));
        // ToFigure turns y over, so the corners must be sorted again. With no shift and a scale of
        // 1, a box from (0, 0) to (10, 20) maps to (0, 0) and (10, -20), which become (0, -20) and
        // (10, 0).
        const Rect area = Rect::FromCorners(glm::min(topLeft, bottomRight), glm::max(topLeft, bottomRight));
        return BuildMesh(picture, area, drawing.box ? 0 : SOFT_EDGE_TEXELS, figure.plans[plan.slot]);
    }

    Packer& packer;
    const std::string& rigName;
    const Source& source;
    // Read-only here; the one part of the figure that changes is its model, through the reference
    // below.
    const Figure& figure;
    RigModel& model;
    std::map<std::string, Group> groups;
    std::vector<svg::Drawing> drawings;
    std::vector<MeshPlan> meshPlans;
    std::map<std::pair<std::string, std::string>, int> pictureIndices;
    std::map<std::pair<std::string, size_t>, int> meshIndices;
};

}  // namespace

std::vector<svg::Drawing> AddSkins(Packer& packer, const std::string& rigName, const Source& source,
                                   const std::vector<SkinPlan>& skins, Figure& figure) {
    Wardrobe wardrobe(packer, rigName, source, figure);
    // One after another, since each skin adds to the lists that the next one looks things up in.
    for (const SkinPlan& skin : skins) wardrobe.AddSkin(skin);
    return wardrobe.Finish();
}

}  // namespace rigs
