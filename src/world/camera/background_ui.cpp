/*
 * Sizes a picture to its canvas in each frame.
 */
#include "world/camera/background_ui.h"

#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

void BackgroundUI::Describe(Type<BackgroundUI>& type) {
    type.Field("canvasTransform", &BackgroundUI::canvasTransform).Field("img", &BackgroundUI::img);
}

void BackgroundUI::OnFrame() {
    const Vec2 canvas = canvasTransform->Size();
    const Vec2 picture = img->sprite->size;
    // On a canvas of 1000 by 500, a picture of 1200 by 400 becomes 1500 wide, while a square one
    // is stretched to 1000.
    UiRect::Of(img->Owner()).SetSize({std::max(canvas.x, canvas.y * picture.x / picture.y), canvas.y});
}
