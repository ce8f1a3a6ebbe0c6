/*
 * Decodes a packaged rig and loads on demand what drawing it takes: a sprite for each picture and
 * a material for each atlas page. Const methods fill both caches, and AtlasMaterials runs through
 * the two together.
 */
#include "engine/rig/rig_data.h"

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

std::shared_ptr<RigData> RigData::Decode(const AssetEntry& entry) {
    return std::make_shared<RigData>(RigModel::Decode(entry.Read()), entry.bundle);
}

// The size is read through `this`, because the parameter of the same name has been moved from by
// then.
RigData::RigData(RigModel model, std::shared_ptr<Bundle> bundle)
    : model(std::move(model)), bundle(std::move(bundle)), pictures(this->model.pictures.size()) {}

const std::shared_ptr<Sprite>& RigData::Picture(int index) const {
    auto& picture = pictures[index];
    // An unset optional has not been tried; one that holds null was tried and is missing. So a
    // missing picture is resolved and logged only once.
    if (!picture) {
        picture = assets::Resolve<Sprite>(model.pictures[index], bundle.get());
        if (!*picture) logs::Error("The rig {} lacks its picture {}", Name(), model.pictures[index]);
    }
    return *picture;
}

// The reference points into a vector that grows, so copy the pointer before asking for another
// page.
const std::shared_ptr<Material>& RigData::PageMaterial(const std::shared_ptr<Texture>& page) const {
    const auto found = std::ranges::find(pageMaterials, page.get(), [](const auto& known) { return known.first; });
    if (found != pageMaterials.end()) return found->second;
    auto material = std::make_shared<Material>();
    material->texture = page;
    return pageMaterials.emplace_back(page.get(), std::move(material)).second;
}

std::vector<std::shared_ptr<Material>> RigData::AtlasMaterials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (int index = 0; index < std::ssize(pictures); ++index) {
        const std::shared_ptr<Sprite>& picture = Picture(index);
        if (!picture) continue;
        const std::shared_ptr<Material>& material = PageMaterial(picture->texture);
        if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
    }
    return materials;
}

bool RigData::IsPageMaterial(const Material* material) const {
    return std::ranges::any_of(pageMaterials, [&](const auto& page) { return page.second.get() == material; });
}
