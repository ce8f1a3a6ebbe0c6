#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "promotion/promote_models.h"

class Material;
class RawImage;
class Sprite;

namespace MoreGame {

/// An icon that fades every few seconds into the next one that its function gives, with a "new" badge for a new game.
/// Its picture needs a material whose shader blends "_MainTex" into "_ToTex" by "_Progress".
class IconScript : public Component {
public:
    static void Describe(Type<IconScript>& type);

    using TextureAction = std::function<std::optional<DisplayModel>()>;

    static constexpr float INTERVAL = 3;

    void SetAction(TextureAction action, std::shared_ptr<Sprite> defaultIcon);
    /// Asks the function, and leaves what it gives to be shown by the next change.
    void OnClicked();
    void ChangeTexture();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Node> newIcon;
    Ref<RawImage> image;
    std::shared_ptr<Texture> defaultIcon;
    TextureAction mGetTextureAction;
    /// The first frame changes at once.
    float t = 11;
    float p = 0;
    std::shared_ptr<Material> mMat;
    std::shared_ptr<Texture> targetTex;
    std::shared_ptr<Texture> mainTex;
};

}  // namespace MoreGame
