#pragma once

#include "engine/ui/ui_image.h"
#include "panels/base_panel.h"
#include "panels/icon_text_button.h"

/// Shows a picture of the game with show, save and share buttons for the caller, and once a day a gift for sharing:
/// given when the player has pressed share and comes back from the host's share sheet.
class ViewScreenPhotoScript : public BasePanel {
public:
    static void Describe(Type<ViewScreenPhotoScript>& type);

    static constexpr const char* SHARE_DATE_KEY = "share_date_key";
    static constexpr const char* SHARE_DONE_KEY = "share_done_key";

    using PhotoAction = std::function<void(const std::shared_ptr<Sprite>&)>;

    void Show(std::shared_ptr<Sprite> showingPhoto, std::shared_ptr<Sprite> bubleGift, PhotoAction onShowClicked,
              PhotoAction onSaveClicked, PhotoAction onShareClicked, std::function<void()> onShareFinished,
              Ref<Node> tran);
    void OnWillEnterForeground();

protected:
    Routine Begin() override;

private:
    Ref<UiImage> photo;
    Ref<IconTextButton> showBtn;
    Ref<IconTextButton> saveBtn;
    Ref<IconTextButton> shareBtn;
    Ref<Node> bubble;
    PhotoAction mOnShowClicked;
    PhotoAction mOnSaveClicked;
    PhotoAction mOnShareClicked;
    std::function<void()> mOnShareFinished;
    std::shared_ptr<Sprite> mShowingPhoto;
    bool isShared = false;
};

namespace ViewScreenPhotoManager {

ViewScreenPhotoScript& Show(std::shared_ptr<Sprite> showingPhoto, std::shared_ptr<Sprite> bubleGift,
                            ViewScreenPhotoScript::PhotoAction onShowClicked,
                            ViewScreenPhotoScript::PhotoAction onSaveClicked,
                            ViewScreenPhotoScript::PhotoAction onShareClicked, std::function<void()> onShareFinished,
                            Canvas* renderCanvas = nullptr, Ref<Node> tran = nullptr);

}  // namespace ViewScreenPhotoManager
