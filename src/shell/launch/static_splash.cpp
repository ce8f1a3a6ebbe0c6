/*
 * Draws one picture over the scenes with a camera and quad built in code. Show stores the path and
 * creates the node, OnCreate builds the view and calls LoadPicture, and Hide fades the material
 * before destroying the node. sLastStaticSplash marks the current splash: a second Show before
 * Hide, or a Hide without a Show, logs an error and changes nothing.
 */
#include "shell/launch/static_splash.h"

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/logs.h"
#include "engine/net/http.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/tween/tween.h"

namespace YUVEX {

namespace {

constexpr Vec3 AWAY{1000, 1000, 1000};
constexpr const char* SHADER = "ZQShader/Color";

std::shared_ptr<Mesh> SplashMesh() {
    auto mesh = std::make_shared<Mesh>();
    // A square of side 1 about the origin, so the quad's local scale is directly its width and
    // height.
    mesh->Set({{{-0.5f, -0.5f}, {0, 0}}, {{-0.5f, 0.5f}, {0, 1}}, {{0.5f, 0.5f}, {1, 1}}, {{0.5f, -0.5f}, {1, 0}}},
              {0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

void StaticSplash::Describe(Type<StaticSplash>& /*type*/) {}

void StaticSplash::Show(const std::string& splashPath) {
    if (sLastStaticSplash) {
        logs::Error("仅能存在一个静态Splash!");
        return;
    }
    // Stored before the component is added, because LoadPicture reads it during OnCreate.
    sLastSplashPath = splashPath;
    sLastStaticSplash = Node::Create("__StaticSplash__").Add<StaticSplash>();
}

void StaticSplash::OnCreate() {
    Owner().KeepAcrossScenes();
    Owner().SetPosition(AWAY);
    Camera& camera = Owner().Add<Camera>();
    camera.clears = false;
    camera.overOverlays = true;
    camera.depth = CAMERA_DEPTH;

    // Measured at depth 1, where the quad stands. The corner lies half a view from the centre,
    // hence the doubling.
    const Vec3 corner = Owner().ToLocal(camera.ViewportToWorld({1, 1}, 1));
    const Vec2 view = Vec2(corner) * 2.0f;

    Node& quad = Node::Create("__splashQuad");
    quad.SetParent(&Owner(), false);
    quad.SetLocalPosition({0, 0, 1});
    MeshRenderer& renderer = quad.Add<MeshRenderer>();
    renderer.mesh = SplashMesh();
    material = std::make_shared<Material>();
    material->shader = assets::Load<Shader>(SHADER);
    renderer.material = material;
    mSplashQuad = quad;

    material->texture = LoadPicture();
    if (!material->texture) {
        quad.SetLocalScale({view, 1});
        return;
    }
    const Vec2 picture(material->texture->Width(), material->texture->Height());
    // Covers the whole view, cropped along one axis.
    const float cover = std::max(view.y / picture.y, view.x / picture.x);
    // A view of 1 by 2 and a picture of 1000 by 500 give max(0.004, 0.001), so the quad is 4 by 2
    // and loses its sides.
    quad.SetLocalScale({picture * cover, 1});
}

std::shared_ptr<Texture> StaticSplash::LoadPicture() {
    // A square screen counts as portrait.
    const char* name = screen::Width() > screen::Height() ? "Default-Landscape" : "Default-Portrait";
    const std::string path = (folders::Package() / (sLastSplashPath + "/" + name + ".png")).string();
    std::optional<std::string> bytes;
    // A package path with a scheme is no plain file, so it is requested instead, with a limit of 3
    // seconds.
    if (path.find("://") != std::string::npos) {
        HttpResponse response = http::Perform({.url = path, .timeout = ARCHIVE_PATIENCE});
        if (response.Succeeded()) bytes = std::move(response.body);
    } else {
        bytes = files::Read(path);
    }
    if (!bytes) return nullptr;
    std::optional<Image> image = Image::Decode(*bytes);
    if (!image) return nullptr;
    // The picture is opaque: a splash shows nothing behind it.
    for (Pixel& pixel : image->pixels) pixel.a = 255;
    return std::make_shared<Texture>(std::move(*image), Sampling{.mipmaps = false});
}

void StaticSplash::Hide() {
    if (!sLastStaticSplash) {
        logs::Error("需要先调用StaticSplash.Show");
        return;
    }
    // Emptied before the fade begins, so that Show passes its check while the old splash is still
    // fading.
    StaticSplash& splash = *std::exchange(sLastStaticSplash, {});
    tween::FieldTo(splash, splash.material->color.a, 0.0f, FADE_SECONDS)
        .WithDelay(FADE_DELAY)
        .WithEase(Ease::Linear)
        .OnComplete(splash, [&splash] {
            splash.material->texture.reset();
            splash.Owner().Destroy();
        });
}

}  // namespace YUVEX
