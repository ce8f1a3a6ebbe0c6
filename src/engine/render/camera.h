#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Camera;
class Renderer;
class RenderTexture;

/// A half-line into the world.
struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
};

/// What a camera sees at one moment.
struct CameraView {
    bool Shows(const Renderer& renderer) const;

    const Camera& camera;
    /// The view, or for a turned camera the upright rectangle round it.
    Rect area;
    float nearZ;
    float farZ;
    Mat4 worldToClip;
    /// How many of the picture's pixels a world unit spans.
    float pixelsPerUnit = 0;
};

/// An orthographic camera that looks along +z from its node. It follows the node's turn about z, but not its scale.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera marked `main`, else the first that draws on the screen; null when there is none.
    static Camera* Main();
    /// The running cameras, in drawing order.
    static std::span<Camera* const> All();

    /// Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    CameraView View() const;

    // Screen points are pixels from the bottom-left; viewport points run from (0, 0) there to (1, 1).
    // `distance` is how far in front of the camera the world point lies.
    Vec3 ScreenToWorld(Vec2 pixel, float distance = 0) const;
    Vec3 ViewportToWorld(Vec2 point, float distance = 0) const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec2 WorldToViewport(Vec3 world) const;
    /// From the screen point on the camera's plane, along its view.
    Ray ScreenPointToRay(Vec2 pixel) const;

    /// Draws into the target texture now, whether the camera is running or not. Without a target it does nothing.
    void Render() const;
    /// Draws what a screen of the texture's shape would show, without overlays.
    void RenderTo(RenderTexture& texture) const;

    /// Half the view's height, in world units.
    float orthographicSize = 5;
    /// Cameras draw from the lowest depth to the highest.
    float depth = 0;
    bool main = false;
    /// Whether the picture starts as `background`, or on top of what is there.
    bool clears = true;
    /// Draws after the screen-space canvases, in front of everything on the screen.
    bool overOverlays = false;
    Color background = Color::Black();
    LayerMask layerMask;
    /// A renderer is drawn when its node is between these distances in front of the camera.
    float nearClip = 0;
    float farClip = 1000;
    /// Drawn into every frame, in place of the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Fires in every frame when this camera's turn comes, even if the screen is not drawn.
    Event<> beforeRender;

private:
    void OnEnable() override;
    void OnDisable() override;
    CameraView View(float aspect) const;
    /// The directions of the view's right and up.
    glm::mat2 Axes() const;
};
