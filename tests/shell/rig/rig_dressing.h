#pragma once

#include "engine/core/files.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_renderer.h"
#include "shell/register.h"
#include "support/engine_test.h"

/// A small blue unicorn of the game's own rig, standing still where one screen pixel is one of its pixels.
class RigDressing : public EngineTest {
protected:
    /// Where the figure's origin is on the screen; another's stands as far to the right.
    static constexpr Vec2i FEET{200, 50};
    static constexpr int OTHER = 400;

    RigDressing() {
        RegisterShell();
        UsePackage("package");
        screen::Resize(800, 400);
        Make(
            R"({"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 2, "background": "#404040"}}})");
        rig = MakeUnicorn(-2);
    }

    static Ref<Rig> MakeUnicorn(float x) {
        return Make(fmt::format(R"({{"position": [{}, -1.5, 0], "components": {{"Rig": {{"data": "creatures/small",
                    "skin": "smallblue"}}, "RigRenderer": {{}}}}}})",
                                x))
            .Get<Rig>();
    }

    /// A point of the figure, in its own pixels from its origin.
    static Pixel At(Vec2 point, int shift = 0) {
        const Vec2i pixel = FEET + Vec2i(glm::round(point)) + Vec2i(shift, 0);
        return render::Screenshot().At(pixel.x, pixel.y);
    }

    /// The middle of what the slot shows in the setup pose.
    Vec2 Middle(std::string_view slot) { return rig->SkinAttachment(slot, Shown(slot))->Area().Center(); }
    std::string Shown(std::string_view slot) { return std::string(rig->Attachment(slot)); }

    static std::shared_ptr<Texture> Plain(Pixel color, int size = 64) {
        return std::make_shared<Texture>(Image(size, size, color));
    }

    Ref<Rig> rig;
};
