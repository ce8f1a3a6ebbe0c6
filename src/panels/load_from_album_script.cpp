/*
 * Offers two buttons, album and camera, and forwards each tap to the caller's matching function.
 * Show stores the functions and starts the opening routine, while Begin writes the labels and
 * attaches the handlers. The handlers look the functions up when tapped, so a button whose
 * function is empty just makes its sound. Neither handler closes the panel.
 */
#include "panels/load_from_album_script.h"

#include "foundation/extensions/extensions.h"
#include "shell/i18n.h"

namespace {

constexpr Vec3 PLACE{0, 20, 0};
/// Chinese labels are short: larger, and in the middle of what the icon leaves, where the template puts them.
constexpr float CHINESE_LABEL_SIZE = 36;

}  // namespace

void LoadFromAlbumScript::Describe(Type<LoadFromAlbumScript>& type) {
    type.Base<BasePanel>()
        .Field("loadText", &LoadFromAlbumScript::loadText)
        .Field("takeText", &LoadFromAlbumScript::takeText)
        .Field("loadBtn", &LoadFromAlbumScript::loadBtn)
        .Field("takeBtn", &LoadFromAlbumScript::takeBtn);
}

void LoadFromAlbumScript::Show(std::function<void()> onClickLoad, std::function<void()> onClickTake,
                               std::function<std::shared_ptr<Texture>()> onFinished, Ref<Node> tran) {
    mOnClickLoad = std::move(onClickLoad);
    mOnClickTake = std::move(onClickTake);
    mOnFinished = std::move(onFinished);
    mOrigin = tran;
    StartRoutine(Open(tran));
}

void LoadFromAlbumScript::SetBtnText() {
    loadText->text = I18N::Get("LOAD_FROM_ALBUM");
    takeText->text = I18N::Get("TAKE_PHOTO");
    const bool isChinese = I18N::isChinese();
    for (Text* label : {&*loadText, &*takeText}) {
        label->style.font = I18N::Font(true);
        label->style.align = isChinese ? Alignment::Center : Alignment::Left;
        // Other languages keep the size from the template, so this changes the labels only in
        // Chinese.
        if (isChinese) label->style.size = CHINESE_LABEL_SIZE;
    }
}

Routine LoadFromAlbumScript::Begin() {
    SetBtnText();
    Extensions::OnUpClick(*loadBtn, [this](Node&, const PointerEvent&) {
        PlaySound("button");
        if (mOnClickLoad) mOnClickLoad();
    });
    Extensions::OnUpClick(*takeBtn, [this](Node&, const PointerEvent&) {
        PlaySound("button");
        if (mOnClickTake) mOnClickTake();
    });
    // The base routine is awaited last, so the labels and both handlers are in place before it
    // starts.
    co_await StartRoutine(BasePanel::Begin());
}

namespace LoadFromAlbumManager {

LoadFromAlbumScript& Show(std::function<void()> onClickLoad, std::function<void()> onClickTake,
                          std::function<std::shared_ptr<Texture>()> onFinish, Canvas* renderCanvas, Ref<Node> tran) {
    // Created at a fixed offset, and under one template name for both orientations, unlike panels
    // that add the orientation to theirs.
    auto& panel = panels::Create<LoadFromAlbumScript>("load_from_album_p", renderCanvas, PLACE);
    panel.Show(std::move(onClickLoad), std::move(onClickTake), std::move(onFinish), tran);
    return panel;
}

}  // namespace LoadFromAlbumManager
