/*
 * Shows a picture with three action buttons and keeps track of a daily sharing gift. Two stored
 * prefs carry the state: the date on which share was last pressed, and whether that share has been
 * settled. Showing the panel clears the second while today's share is still open, the share button
 * writes the date, and the return to the application compares both before it runs the caller's
 * callback.
 */
#include "panels/view_screen_photo_script.h"

#include "engine/core/prefs.h"
#include "engine/render/sprite.h"
#include "promotion/g.h"
#include "shell/qv_application.h"

void ViewScreenPhotoScript::Describe(Type<ViewScreenPhotoScript>& type) {
    type.Base<BasePanel>()
        .Field("photo", &ViewScreenPhotoScript::photo)
        .Field("showBtn", &ViewScreenPhotoScript::showBtn)
        .Field("saveBtn", &ViewScreenPhotoScript::saveBtn)
        .Field("shareBtn", &ViewScreenPhotoScript::shareBtn)
        .Field("bubble", &ViewScreenPhotoScript::bubble)
        .Watch("isShared", &ViewScreenPhotoScript::isShared);
}

void ViewScreenPhotoScript::Show(std::shared_ptr<Sprite> showingPhoto, std::shared_ptr<Sprite> bubleGift,
                                 PhotoAction onShowClicked, PhotoAction onSaveClicked, PhotoAction onShareClicked,
                                 std::function<void()> onShareFinished, Ref<Node> tran) {
    mOnShowClicked = std::move(onShowClicked);
    mOnSaveClicked = std::move(onSaveClicked);
    mOnShareClicked = std::move(onShareClicked);
    mOnShareFinished = std::move(onShareFinished);
    mOrigin = tran;
    mShowingPhoto = std::move(showingPhoto);
    // Its frame keeps the picture's shape, whatever the screen.
    photo->sprite = mShowingPhoto;
    // The offer stands until share is pressed today. With "2024-3-7" stored, it is gone for the
    // rest of that day and back on "2024-3-8".
    const bool offered = prefs::GetString(SHARE_DATE_KEY) != G::GetDateString();
    bubble->SetActive(offered);
    if (offered) {
        // The gift picture goes on the bubble's first child. With no child, or no image on it, the
        // bubble is shown as it is.
        UiImage* gift = bubble->Children().empty() ? nullptr : bubble->Children().front()->Get<UiImage>();
        if (gift) gift->sprite = std::move(bubleGift);
        // Clears the 1 left by an earlier day's share, which would otherwise make
        // OnWillEnterForeground return early today.
        prefs::SetInt(SHARE_DONE_KEY, 0);
    }
    StartRoutine(Open(tran));
}

Routine ViewScreenPhotoScript::Begin() {
    QVApplication::WhenBack(*this, [this] { OnWillEnterForeground(); });
    // The button handlers read the stored callbacks and picture when pressed, so they use what the
    // latest Show call set. An empty callback makes the press do nothing.
    showBtn->Set(nullptr, "SHOW_NAME", [this] {
        if (mOnShowClicked) mOnShowClicked(mShowingPhoto);
    });
    saveBtn->Set(nullptr, "SAVE_PHOTO", [this] {
        if (mOnSaveClicked) mOnSaveClicked(mShowingPhoto);
    });
    shareBtn->Set(nullptr, "SHARE_PHOTO", [this] {
        // The date is stored before the caller's action runs, so a return to the application
        // caused by that action already finds it.
        prefs::SetString(SHARE_DATE_KEY, G::GetDateString());
        if (mOnShareClicked) mOnShareClicked(mShowingPhoto);
    });
    co_await StartRoutine(BasePanel::Begin());
}

// Coming back without having pressed share today does nothing, and neither does a second return
// after the first has been settled. With no callback, the done flag stays unwritten.
void ViewScreenPhotoScript::OnWillEnterForeground() {
    if (prefs::GetString(SHARE_DATE_KEY) != G::GetDateString() || prefs::GetInt(SHARE_DONE_KEY) == 1 ||
        !mOnShareFinished)
        return;
    isShared = true;
    // Stored before the callback, so that another return during or after it finds the share
    // settled.
    prefs::SetInt(SHARE_DONE_KEY, 1);
    mOnShareFinished();
}

namespace ViewScreenPhotoManager {

ViewScreenPhotoScript& Show(std::shared_ptr<Sprite> showingPhoto, std::shared_ptr<Sprite> bubleGift,
                            ViewScreenPhotoScript::PhotoAction onShowClicked,
                            ViewScreenPhotoScript::PhotoAction onSaveClicked,
                            ViewScreenPhotoScript::PhotoAction onShareClicked, std::function<void()> onShareFinished,
                            Canvas* renderCanvas, Ref<Node> tran) {
    auto& panel = panels::Create<ViewScreenPhotoScript>(
        "view_screen_photo_" + panels::Orientation(panels::IsLandscapeScreen()), renderCanvas);
    panel.Show(std::move(showingPhoto), std::move(bubleGift), std::move(onShowClicked), std::move(onSaveClicked),
               std::move(onShareClicked), std::move(onShareFinished), tran);
    return panel;
}

}  // namespace ViewScreenPhotoManager
