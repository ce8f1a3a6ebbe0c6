#pragma once

#include "creatures/animal_data.h"
#include "engine/scene/component.h"

class Button;
class Sprite;
class UiImage;

/// A creature that the hat may be sent to: only one that has grown up can take it.
class PostcardRecipient : public Component {
public:
    static void Describe(Type<PostcardRecipient>& type);

    /// Its button.
    void Send();

private:
    void OnStart() override;

    Ref<Button> button;
    Ref<UiImage> img;
    /// Shown once that creature is an adult.
    std::shared_ptr<Sprite> spriteAdult;
    UnicornTypes kind = UnicornTypes::None;
};
