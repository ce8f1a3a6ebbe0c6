/*
 * Cross-fades an icon through the pictures that a caller's function supplies. Each frame advances
 * two timers, one for the next change and one for the fade, and passes the fade to the material. A
 * change moves the old target into the image and sets the new picture as the shader's target.
 */
#include "promotion/icon_script.h"

#include "engine/core/frame.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/raw_image.h"

namespace MoreGame {

namespace {

constexpr const char* TO = "_ToTex";
constexpr const char* PROGRESS = "_Progress";

}  // namespace

void IconScript::Describe(Type<IconScript>& type) {
    using T = IconScript;
    type.Field("newIcon", &T::newIcon).Action("OnClicked", &T::OnClicked).Watch("t", &T::t).Watch("p", &T::p);
}

void IconScript::OnCreate() {
    image = Owner().Get<RawImage>();
    if (newIcon) newIcon->SetActive(false);
}

void IconScript::SetAction(TextureAction action, std::shared_ptr<Sprite> icon) {
    mGetTextureAction = std::move(action);
    defaultIcon = icon ? icon->CutOut() : nullptr;
    if (image) image->texture = defaultIcon;
}

void IconScript::OnClicked() {
    if (mGetTextureAction) mGetTextureAction();
}

// The progress is sent before it grows, so a new fade is first drawn at 0. It counts seconds,
// passes 1 after one second and goes on growing until the next change resets it.
void IconScript::OnFrame() {
    if (t > INTERVAL) {
        t = 0;
        ChangeTexture();
    }
    if (mMat) mMat->Set(PROGRESS, p);
    if (targetTex) p += frame::Delta();
    t += frame::Delta();
}

void IconScript::ChangeTexture() {
    if (!mGetTextureAction || !image) return;
    const std::optional<DisplayModel> model = mGetTextureAction();
    // With no picture the current one stays, and as the timer was already reset, the next try
    // comes an interval later.
    if (!model || !model->icon) return;
    p = 0;
    // The texture two changes back is let go here; the default one stays for the next time.
    mainTex = targetTex ? targetTex : image->texture;
    targetTex = model->icon;
    if (!mainTex) mainTex = targetTex;
    // A private copy, made once, so that setting the fade does not touch other images using the
    // same material.
    if (!mMat && image->material) mMat = std::make_shared<Material>(*image->material);
    image->material = mMat;
    // The picture's own texture is the one the shader fades from.
    image->texture = mainTex;
    if (mMat) mMat->Set(TO, targetTex);
    if (newIcon) newIcon->SetActive(model->isNew);
}

}  // namespace MoreGame
