/*
 * Gives a figure private, paintable copies of its atlas pages and draws pictures into them.
 * Creation starts Preparation, which overrides the renderer's materials with copies and then
 * redraws the pages into render textures, one a frame, before it sets isAwake. A later
 * ChangeTexture waits for that flag, finds the attachment that the slot shows and calls Cover,
 * which paints over the attachment's region. m_Sources, m_Materials and m_RenderTextures share one
 * index, which is how a region's material leads to its canvas.
 */
#include "shell/rig/rig_cloth_render.h"

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_renderer.h"
#include "resources/resources_manager.h"

namespace {

constexpr const char* SHADER_ASSET = "Shader/RigClothRender.shader";
constexpr const char* SHADER_NAME = "Rig/RigClothRender";

// The resource manager's shader is preferred, and the built-in one serves when that gives none.
std::shared_ptr<Shader> ClothShader() {
    if (auto shader = ResourcesManager::Load<Shader>(SHADER_ASSET)) return shader;
    return assets::Load<Shader>(SHADER_NAME);
}

// One opaque black texel, made at first use and shared by all figures; stretched over a region, it
// fills it with black.
const std::shared_ptr<Texture>& Black() {
    static const auto black = std::make_shared<Texture>(Image(1, 1, {0, 0, 0, 255}), Sampling{.mipmaps = false});
    return black;
}

}  // namespace

void RigClothRender::Describe(Type<RigClothRender>& type) {
    type.Field("skeleton", &RigClothRender::skeleton)
        .Field("skeletonRender", &RigClothRender::skeletonRender)
        .Watch("isAwake", &RigClothRender::isAwake);
}

void RigClothRender::OnCreate() {
    StartRoutine(Preparation());
}

// A rig that is already set stays, but the renderer is looked up again at every call.
void RigClothRender::Prepare() {
    if (!skeleton) skeleton = Owner().Get<Rig>();
    skeletonRender = Owner().Get<RigRenderer>();
}

Routine RigClothRender::Preparation() {
    Prepare();
    m_Sources.clear();
    m_Materials.clear();
    // Without a rig, its data or a renderer the list stays empty. The loops below then do nothing,
    // and isAwake still becomes true, so waiting routines go on.
    if (skeleton && skeleton->Data() && skeletonRender) m_Sources = skeleton->Data()->AtlasMaterials();
    for (const std::shared_ptr<Material>& source : m_Sources) {
        auto copy = std::make_shared<Material>(*source);
        // The override is keyed by the source material's address, so the rig's shared materials
        // stay unaltered and other figures keep their look.
        skeletonRender->materialOverrides.insert_or_assign(source.get(), copy);
        m_Materials.push_back(std::move(copy));
    }
    // The places are filled with null first, so that Cover can tell a page that is not copied yet.
    m_RenderTextures.assign(m_Materials.size(), nullptr);
    m_Textures.clear();

    // One page a frame, since each is a large copy.
    for (size_t index = 0; index < m_Materials.size(); ++index) {
        const std::shared_ptr<Texture> page = m_Materials[index]->texture;
        logs::Info("Cloth page {}: {}", index, page ? page->Name() : "none");
        if (page) {
            auto canvas = std::make_shared<RenderTexture>(page->Width(), page->Height(), Sampling{});
            m_Materials[index]->texture = canvas;
            // The corners (0, 1) and (1, 0) span the whole page. No wait stands between giving the
            // material its empty canvas and filling it here.
            RenderToRenderTexture(*canvas, page.get(), 0, 1, 1, 0, false, false);
            m_RenderTextures[index] = std::move(canvas);
            // Pages are added without gaps, so an index into this list need not match the
            // material's index.
            m_Textures.push_back(page);
        }
        co_await EndOfFrame();
    }
    isAwake = true;
    co_await NextFrame();
}

void RigClothRender::ChangeTexture(Rig* /*sk*/, RigRenderer* /*rd*/, std::string_view slotName,
                                   std::shared_ptr<Texture> texture) {
    Prepare();
    if (!skeleton || !skeleton->Data() || skeleton->Model().FindSlot(slotName) < 0) return;
    // The routine can outlive the caller's string, so it gets a slot name of its own.
    StartRoutine(CoverWhenAwake(std::string(slotName), std::move(texture)));
}

Routine RigClothRender::CoverWhenAwake(std::string slotName, std::shared_ptr<Texture> texture) {
    // The slot's attachment is read after this wait, so the picture covers what the slot shows by
    // then. The rig is checked again too, as it may have gone in the meantime.
    co_await Until([this] { return isAwake; });
    ChangeTexture(slotName, texture);
}

void RigClothRender::ChangeTexture(std::string_view slotName, const std::shared_ptr<Texture>& texture) {
    if (!skeleton || !skeleton->Data() || skeleton->Model().FindSlot(slotName) < 0) return;
    const std::string attachment(skeleton->Attachment(slotName));
    if (!attachment.empty()) Cover(attachment, texture);
}

std::shared_ptr<const Sprite> RigClothRender::GetAtlasRegion(std::string_view regionName) const {
    const std::optional<RigAttachment> found = FindAttachment(regionName);
    return found ? found->region : nullptr;
}

std::optional<RigAttachment> RigClothRender::FindAttachment(std::string_view regionName) const {
    if (!skeleton || !skeleton->Data()) return std::nullopt;
    const RigModel& model = skeleton->Model();
    // Several slots can have an attachment of the same name. The first in model order for which
    // the worn skin has something wins, and slots where it has nothing are passed over.
    for (int slot = 0; slot < std::ssize(model.slots); ++slot) {
        if (model.FindAttachment(slot, regionName) < 0) continue;
        if (auto found = skeleton->SkinAttachment(model.slots[slot].name, regionName)) return found;
    }
    return std::nullopt;
}

int RigClothRender::GetRenderTextureIndex(std::string_view regionName) const {
    const std::optional<RigAttachment> found = FindAttachment(regionName);
    if (!found) return -1;
    // The search compares material pointers with the rig's own page materials, not with the
    // copies. An attachment that was given a material of its own is therefore not found and yields
    // -1.
    const auto source = std::ranges::find(m_Sources, found->material);
    return source == m_Sources.end() ? -1 : static_cast<int>(source - m_Sources.begin());
}

void RigClothRender::Cover(std::string_view regionName, const std::shared_ptr<Texture>& newTexture) {
    const int index = GetRenderTextureIndex(regionName);
    const std::shared_ptr<const Sprite> region = GetAtlasRegion(regionName);
    // A null canvas means that the page is not copied yet or has no texture; in both cases there
    // is nothing to paint on.
    if (index < 0 || index >= std::ssize(m_RenderTextures) || !m_RenderTextures[index] || !region) {
        logs::Warning("{} has no page to paint {} into", Owner().FullPath(), regionName);
        return;
    }
    RenderToRenderTexture(*m_RenderTextures[index], newTexture.get(), *region, false);
}

void RigClothRender::UnloadAssetWithCloth() {
    for (const std::shared_ptr<Texture>& page : m_Textures) page->Unload();
    // With the list emptied, a second call does nothing.
    m_Textures.clear();
}

void RigClothRender::RenderToRenderTexture(RenderTexture& target, const Texture* texture, const Sprite& region,
                                           bool applyPMA) {
    const Rect& uv = region.uv;
    // The atlas packer never turns a region.
    RenderToRenderTexture(target, texture, uv.x, uv.Max().y, uv.Max().x, uv.y, false, applyPMA);
}

void RigClothRender::RenderToRenderTexture(RenderTexture& target, const Texture* texture, float u1, float v1, float u2,
                                           float v2, bool rotate, bool applyPMA) {
    Material material;
    material.shader = ClothShader();
    // Replacing instead of blending lets the picture's transparent parts wipe out what the region
    // showed before.
    material.blend = Blend::Replace;
    material.Set("_ApplyPMA", applyPMA ? 1.f : 0.f);

    const Vec2 texels(target.Width(), target.Height());
    // Texture coordinates become texels of the target: on a 1024 by 512 page, (0.25, 0.75) is
    // (256, 384).
    const auto at = [&](float u, float v) { return Vec2(u, v) * texels; };
    // The picture's corners (0, 1), (1, 1), (1, 0) and (0, 0), in turn.
    const std::array<Vec2, 4> pictureCorners{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    // The places follow the order of pictureCorners. Unrotated, the picture's top-left goes to the
    // region's top-left (u1, v1); rotated, it goes to the bottom-left (u1, v2) and the top-right
    // to the top-left, a quarter turn anticlockwise.
    const std::array<Vec2, 4> places = rotate ? std::array{at(u1, v2), at(u1, v1), at(u2, v1), at(u2, v2)}
                                              : std::array{at(u1, v1), at(u2, v1), at(u2, v2), at(u1, v2)};
    std::array<Vertex, 4> corners;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner] = {.position = places[corner], .uv = pictureCorners[corner]};
    }

    static DrawList list;
    // The list is shared by all calls and still holds the previous drawing, whose material was a
    // local of that call, so it is emptied before use.
    list.Clear();
    list.SetMaterial(&material);
    list.AddTriangles(texture ? texture : Black().get(), corners, QUAD_INDICES);
    target.Draw(list);
}
