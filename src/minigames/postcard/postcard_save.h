#pragma once

#include "creatures/animal_data.h"
#include "engine/core/image.h"
#include "engine/scene/component.h"

class Camera;

/// Takes the hat's picture for the creature that it is sent to. Its camera sees the hat and its stickers alone, over
/// a clear background, and only the middle of what it sees is kept: a quarter of its width and of its height.
class PostcardSave : public Component {
public:
    static void Describe(Type<PostcardSave>& type);

    /// The picture is taken at the end of this frame. Only once it is safely written is the creature told to look
    /// out for its hat in the room.
    void Request(UnicornTypes recipient);
    /// What the kept part of the picture shows, in the world.
    Rect SavedArea() const;
    /// The kept part of what the camera sees now.
    Image TakePicture() const;
    /// False, with the earlier file untouched, when it cannot be written.
    bool ConvertToImage() const;

    bool shouldRender = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    /// The camera on its own node, unless the scene says otherwise.
    Ref<Camera> cam;
    int imageWidth = 2000;
    int imageHeight = 1600;
    int scaleFactor = 4;
    UnicornTypes animalID = UnicornTypes::None;
};
