/*
 * Cuts sprites out of textures as records decoded from JSON describe them. A request by name tries
 * the table of sprites already made, then finds the record, which cuts a new sprite or answers its
 * last one. Both places hold weak pointers, so a sprite lives only as long as somebody else keeps
 * it. Lookups hand out pointers into the `sprites` vector; adding or removing records can
 * invalidate them, so look them up again after an edit.
 */
#include "foundation/textures/dynamic_asset_data.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

void TrimInfo::Describe(Type<TrimInfo>& type) {
    type.Field("originWidth", &TrimInfo::originWidth)
        .Field("originHeight", &TrimInfo::originHeight)
        .Field("trimRect", &TrimInfo::trimRect);
}

// A 100x80 image whose kept rectangle starts at (10, 20) and measures 40x40 has centres (30, 40)
// and (50, 40), which gives (-20, 0): the picture sits 20 pixels left of the middle.
Vec2 TrimInfo::GetCenterOffset() const {
    return trimRect.Center() - Vec2(originWidth, originHeight) / 2.0f;
}

// The last sprite, the texture and the dirty flag are run-time state and are not listed here.
void SpriteInfo::Describe(Type<SpriteInfo>& type) {
    type.Field("name", &SpriteInfo::name)
        .Field("rect", &SpriteInfo::rect)
        .Field("border", &SpriteInfo::border)
        .Field("pivot", &SpriteInfo::pivot)
        .Field("textureGUID", &SpriteInfo::textureGUID)
        .Field("originalName", &SpriteInfo::originalName)
        .Field("alignment", &SpriteInfo::alignment);
}

std::shared_ptr<Sprite> SpriteInfo::CreateSprite(const std::shared_ptr<Texture>& source, bool forceReload) {
    if (!source) return nullptr;
    // Textures are compared by pointer, so the same picture loaded again as a new object gets a
    // new sprite.
    if (auto last = sprite.lock(); last && last->texture == source && !isDirty && !forceReload) return last;
    isDirty = false;
    Rect region = rect;
    // One zero side is enough to replace both sizes. `region` is a copy, so the record keeps its
    // zeros and adapts to the next texture.
    if (region.width == 0 || region.height == 0) {
        region.width = static_cast<float>(source->Width());
        region.height = static_cast<float>(source->Height());
    }
    const Vec2 texels(source->Width(), source->Height());
    // Keeps the cut inside the texture: on one 64 wide, a rectangle from 50 with width 30 would
    // end at 80 and is cut to 50..64, so 14 wide.
    region = Rect::FromCorners(glm::clamp(region.Min(), Vec2(0), texels), glm::clamp(region.Max(), Vec2(0), texels));
    auto made = Sprite::FromTexture(source, region, pivot);
    made->border = {border.x, border.y, border.z, border.w};
    made->SetName(name.empty() ? source->Name() : name);
    sprite = made;
    return made;
}

void DynamicAssetData::Describe(Type<DynamicAssetData>& type) {
    type.Field("path", &DynamicAssetData::path)
        .Field("trimInfo", &DynamicAssetData::trimInfo)
        .Field("sprites", &DynamicAssetData::sprites);
}

std::shared_ptr<DynamicAssetData> DynamicAssetData::Decode(const AssetEntry& entry) {
    auto record = std::make_shared<DynamicAssetData>();
    Codec<DynamicAssetData>::Read(entry.ReadJson(), *record, {});
    return record;
}

bool DynamicAssetData::Contains(std::string_view spriteName) const {
    return std::ranges::any_of(sprites, [&](const SpriteInfo& info) { return info.name == spriteName; });
}

// An exact name wins wherever it stands in the list. With records "" and "a", asking for "a" gives
// the second and asking for "b" gives the first.
SpriteInfo* DynamicAssetData::GetSpriteInfo(std::string_view spriteName) {
    SpriteInfo* unnamed = nullptr;
    for (SpriteInfo& info : sprites) {
        if (info.name == spriteName) return &info;
        if (info.name.empty() && !unnamed) unnamed = &info;
    }
    return unnamed;
}

std::vector<SpriteInfo*> DynamicAssetData::GetListOfSprites(std::string_view match) {
    std::vector<SpriteInfo*> found;
    if (match.empty()) {
        for (SpriteInfo& info : sprites) found.push_back(&info);
        return found;
    }
    std::vector<std::string> words;
    for (const std::string& word : text::Split(match, " ")) {
        // Doubled spaces split into empty words, which are dropped. "Red btn" becomes "red" and
        // "btn" and finds "btn_red_big", since the order of the words does not matter.
        if (!word.empty()) words.push_back(text::Lower(word));
    }
    for (SpriteInfo& info : sprites) {
        const std::string lowered = text::Lower(info.name);
        const auto holds = [&](const std::string& word) { return lowered.find(word) != std::string::npos; };
        // Unnamed records are left out here, though an empty match lists them. A match of spaces
        // alone leaves no words and so finds each named record.
        if (!info.name.empty() && std::ranges::all_of(words, holds)) found.push_back(&info);
    }
    return found;
}

std::shared_ptr<Sprite> DynamicAssetData::GetSprite(std::string_view spriteName,
                                                    const std::shared_ptr<Texture>& texture) {
    if (const auto made = mSpriteDict.find(spriteName); made != mSpriteDict.end()) {
        if (auto sprite = made->second.lock(); sprite && texture && sprite->texture == texture) return sprite;
    }
    // Unlike `GetSpriteInfo`, this does not fall back to an unnamed record.
    const auto record = std::ranges::find(sprites, spriteName, &SpriteInfo::name);
    return record == sprites.end() ? nullptr : GetSprite(*record, texture);
}

std::shared_ptr<Sprite> DynamicAssetData::GetSprite(SpriteInfo& spriteInfo, const std::shared_ptr<Texture>& texture) {
    const auto made = mSpriteDict.find(spriteInfo.name);
    if (made != mSpriteDict.end()) {
        if (auto sprite = made->second.lock(); sprite && texture && sprite->texture == texture) return sprite;
    }
    // A sprite of a swept texture, or none, is never answered again.
    std::shared_ptr<Sprite> sprite = spriteInfo.CreateSprite(texture, false);
    // Without a texture nothing is cut, and the outdated table entry goes too. `made` is still
    // valid here because `CreateSprite` does not touch the table.
    if (!sprite) {
        if (made != mSpriteDict.end()) mSpriteDict.erase(made);
    } else {
        mSpriteDict.insert_or_assign(spriteInfo.name, sprite);
    }
    return sprite;
}

SpriteInfo* DynamicAssetData::RectAt(int index) {
    return index >= 0 && index < Count() ? &sprites[static_cast<size_t>(index)] : nullptr;
}

// Records are matched by address, not by name, so a copy of a record or a null pointer removes
// nothing.
void DynamicAssetData::Remove(const SpriteInfo* selected) {
    std::erase_if(sprites, [&](const SpriteInfo& info) { return &info == selected; });
}

void DynamicAssetData::Remove(const std::vector<SpriteInfo*>& selected) {
    std::erase_if(sprites,
                  [&](const SpriteInfo& info) { return std::ranges::find(selected, &info) != selected.end(); });
}

// A known record keeps its border, pivot and place in the list; a new one starts with no border
// and a centred pivot.
void DynamicAssetData::Add(std::string_view spriteName, const Rect& spriteRect, std::string_view guid) {
    const auto known = std::ranges::find(sprites, spriteName, &SpriteInfo::name);
    if (known == sprites.end()) {
        sprites.push_back({.name = std::string(spriteName), .rect = spriteRect, .textureGUID = std::string(guid)});
    } else {
        known->rect = spriteRect;
        known->textureGUID = guid;
    }
}
