/*
 * Stacks the host's screens over the game and sees each one through opening, writing and closing.
 * `Open` makes the template's nodes and keeps them across scenes; `OnCreate` puts the screen on
 * top of `openScreens` and starts the fade. `Accept` and `Decline` both end in `Close`, where the
 * first call wins and later ones do nothing. The tweens are unscaled, so they run even when the
 * game's time stands still.
 */
#include "host/screens/host_screen.h"

#include "engine/assets/assets.h"
#include "engine/platform/input.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr int FIRST_SORTING_ORDER = 1000;
constexpr float OPEN_SECONDS = 0.3f;
constexpr float CLOSE_SECONDS = 0.15f;
constexpr float SMALL_CARD = 0.7f;
/// How long a closed screen stays, unseen, for its last sound.
constexpr float RING_OUT_SECONDS = 2;

std::vector<Ref<HostScreen>> openScreens;

}  // namespace

void HostScreen::Describe(Type<HostScreen>& type) {
    type.Field("card", &HostScreen::card)
        .Field("title", &HostScreen::title)
        .Field("body", &HostScreen::body)
        .Field("speaker", &HostScreen::speaker)
        .Field("acceptSound", &HostScreen::acceptSound)
        .Field("declineSound", &HostScreen::declineSound)
        .Action("Accept", &HostScreen::Accept)
        .Action("Decline", &HostScreen::Decline);
}

HostScreen& HostScreen::Open(std::string_view name) {
    Node& root = Instantiate(assets::Load<Template>("host/" + std::string(name)));
    root.KeepAcrossScenes();
    return *Ref(root.GetInChildren<HostScreen>());
}

HostScreen& HostScreen::Write(std::string_view titleText, std::string_view bodyText) {
    if (!titleText.empty()) title->text = titleText;
    // Unlike an empty title, an empty body replaces the template's text. A template may have no
    // body at all.
    if (body) body->text = bodyText;
    return *this;
}

void HostScreen::OnCreate() {
    // Destroyed screens read as null and must go first, since `back()` is used below. Two screens
    // opened in turn get 1000 and 1001.
    std::erase(openScreens, nullptr);
    Owner().Require<Canvas>().sortingOrder =
        openScreens.empty() ? FIRST_SORTING_ORDER : openScreens.back()->Owner().Require<Canvas>().sortingOrder + 1;
    openScreens.emplace_back(this);

    CanvasGroup& whole = Owner().GetOrAdd<CanvasGroup>();
    whole.alpha = 0;
    tween::FadeTo(whole, 1, CLOSE_SECONDS).Unscaled();
    if (!card) return;
    card->SetLocalScale(SMALL_CARD);
    tween::ScaleTo(*card, 1, OPEN_SECONDS).WithEase(Ease::OutBack).Unscaled();
}

void HostScreen::OnFrame() {
    // A closing screen stays topmost until it is destroyed, so a second Escape during its fade
    // does not reach the one below.
    if (input::Device().KeyPressed(Key::Escape) && IsTopmost()) Decline();
}

bool HostScreen::IsTopmost() const {
    std::erase(openScreens, nullptr);
    return !openScreens.empty() && openScreens.back() == this;
}

void HostScreen::Close(bool accepted) {
    if (std::exchange(isClosing, true)) return;
    speaker->Stop();
    speaker->PlayOneShot(accepted ? acceptSound : declineSound);
    if (card) tween::ScaleTo(*card, SMALL_CARD, CLOSE_SECONDS).WithEase(Ease::InQuad).Unscaled();
    tween::FadeTo(Owner().Require<CanvasGroup>(), 0, CLOSE_SECONDS).Unscaled().OnComplete(*this, [this] {
        // Only this node goes now; the root stays 2 more seconds for the sound.
        Owner().Root().DestroyAfter(RING_OUT_SECONDS);
        Owner().Destroy();
    });
    // Runs as the fade begins, not after it. A screen may have no callback.
    if (onClosed) onClosed(accepted);
}
