#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace YUVEX {

/// A still picture in front of every scene while the first one is prepared, through a camera and a quad of its own,
/// so that it needs no canvas and outlives scene loads. The picture comes from the package as a plain PNG.
class StaticSplash : public Component {
public:
    static void Describe(Type<StaticSplash>& type);

    /// `splashPath` is the package's folder of "Default-Landscape.png" and "Default-Portrait.png".
    static void Show(const std::string& splashPath);
    /// Fades it out and takes it away; another may be shown at once.
    static void Hide();

    static inline Ref<StaticSplash> sLastStaticSplash;
    static inline std::string sLastSplashPath;

private:
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float FADE_DELAY = 0.15f;
    static constexpr float CAMERA_DEPTH = 99;
    static constexpr double ARCHIVE_PATIENCE = 3;

    void OnCreate() override;
    /// None when the file is missing or does not arrive in time.
    static std::shared_ptr<Texture> LoadPicture();

    Ref<Node> mSplashQuad;
    std::shared_ptr<Material> material;
};

}  // namespace YUVEX
