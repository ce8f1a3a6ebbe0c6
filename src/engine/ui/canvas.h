#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

class InputCapture;

/// Draws the graphics at and below its node, parents first, and offers them to touches. A canvas inside another has a
/// place of its own in the drawing order, and takes everything else from the outermost one.
class Canvas : public Renderer {
public:
    enum class Mode {
        /// Over all cameras. World positions on it are screen pixels.
        Screen,
        /// Fills a camera's view, sorted among the sprites.
        Camera,
        /// Stays where its node puts it.
        World,
    };

    static void Describe(Type<Canvas>& type);
    Canvas();
    ~Canvas() override;

    /// The outermost canvas at or above a node, or null.
    static Canvas* Above(const Node& node);
    /// The running canvases, in no order.
    static std::span<Canvas* const> Running();
    /// Whether a canvas that draws this node's parent draws the node too.
    static bool ContinuesInto(const Node& child);

    Mode mode = Mode::Screen;
    /// The main camera when empty.
    Ref<Camera> camera;
    /// How far in front of the camera a `Camera` canvas stands.
    float planeDistance = 1;
    /// The canvas keeps this width when `match` is 0 and this height when it is 1. Zero makes a unit a pixel.
    Vec2 referenceSize{1280, 720};
    float match = 1;
    /// Scales so that the whole reference size fits on the screen, whatever `match`: on a narrow screen the width
    /// is kept, on a wide one the height.
    bool fit = false;
    /// While off, a canvas inside another is drawn as part of that one.
    bool overrideSorting = true;

    UiRect& GetRect() const { return UiRect::Of(Owner()); }
    /// Null for a `Screen` canvas.
    Camera* ViewCamera() const;
    Vec2 PixelSize() const;
    /// Pixels to the canvas unit.
    float ScaleFactor() const;
    Vec2 WorldToScreen(Vec3 world) const;
    /// The point of the canvas's plane under a pixel.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    /// Sizes and places it for the screen as it is now. Each frame does that too.
    void FitToView();

    /// While a modal canvas runs, the game sees no input and no other canvas is touched.
    bool IsModal() const { return modal; }
    /// Whether it has its own place in the drawing order.
    bool SortsItself() const;

    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& viewer) const override;
    bool IsOverlay() const override;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    const Canvas& Root() const { return *Above(Owner()); }

    bool modal = false;
    std::unique_ptr<InputCapture> capture;
};
