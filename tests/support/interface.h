#pragma once

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

/// A screen on which a canvas unit is a pixel, and a hand to touch it with.
class Interface : public EngineTest {
protected:
    static constexpr Vec2 MIDDLE{640, 360};

    Interface() {
        UsePackage("test-package");
        screen::Resize(1280, 720);
    }

    /// Makes a canvas with these children.
    void Show(std::string_view children) {
        canvas = Make(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
        RunFrames();
    }

    void ShowGallery() {
        canvas = Instantiate(assets::Load<Template>("ui/gallery"));
        RunFrames();
    }

    Node& Named(const std::string& name) const { return *Ref<Node>(canvas->Find("~" + name)); }
    Rect AreaOf(const std::string& name) const { return Named(name).Require<UiRect>().ScreenRect(); }
    Vec2 MiddleOf(const std::string& name) const { return AreaOf(name).Center(); }

    static void Send(InputEvent event) {
        input::Push(std::move(event));
        RunFrames();
    }

    /// Presses, and moves a step in each frame.
    static void Pull(Vec2 from, Vec2 to, int steps = 10) {
        Send(InputEvent::Press(from));
        for (int step = 1; step <= steps; ++step)
            Send(InputEvent::Move(Lerp(from, to, static_cast<float>(step) / steps)));
    }

    static void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Pull(from, to, steps);
        Send(InputEvent::Release(to));
    }

    static void Tap(Vec2 point) { Drag(point, point, 0); }

    Ref<Node> canvas;
};
