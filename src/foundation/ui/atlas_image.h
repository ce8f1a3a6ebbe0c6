#pragma once

#include "engine/ui/ui_image.h"

/// A picture on a canvas, chosen by name from a set of them. While it has none it draws nothing.
class AtlasImage : public UiImage {
public:
    /// The pictures by the last part of their names.
    using SpriteAtlas = std::vector<std::shared_ptr<Sprite>>;

    static void Describe(Type<AtlasImage>& type);

    /// Follows a `sprite` that was set directly.
    std::string SpriteName() const;
    void SetSpriteName(std::string name);
    void SetSpriteAtlas(SpriteAtlas atlas);

private:
    void Build(UiMesh& mesh) override;

    std::string m_SpriteName;
    SpriteAtlas m_SpriteAtlas;
};
