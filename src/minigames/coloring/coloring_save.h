#pragma once

#include <memory>

#include "engine/scene/component.h"

class Camera;
class RenderTexture;

/// The camera that photographs the open page once it is finished, for the picture on the room's wall. It stays off,
/// and draws only for that photograph.
class ColoringSave : public Component {
public:
    static void Describe(Type<ColoringSave>& type);

    /// Aims at `canvas`, whose picture is `size` pixels.
    void CameraSetup(const Node& canvas, Vec2i size);
    /// Photographs the page at the end of this frame, as picture `index`.
    void Capture(int index);

    /// Whether the photograph has been taken and written. The room is told only then.
    bool Saved() const { return saved; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void ConvertToImage();

    Ref<Camera> cam;
    Ref<Node> uiGame;
    /// A photograph is waiting for the end of the frame.
    bool shouldRender = false;
    int pictureIndex = -1;
    bool saved = false;
    std::shared_ptr<RenderTexture> target;
};
