/*
 * Runs a dialog's life from set-up to destruction. The first frame wires the close button, Open
 * scales the container from 0 to 1 behind the mask and then runs the subclass hooks, and Close
 * scales it back to 0, calls OnClosed and destroys the owner. The functions in the panels
 * namespace instantiate a template under a canvas and name its orientation.
 */
#include "panels/base_panel.h"

#include "engine/assets/assets.h"
#include "engine/core/logs.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/input/event_trigger_listener.h"

namespace {

constexpr float OPEN_SECONDS = 0.5f;
constexpr float CLOSE_SECONDS = 0.2f;
/// Where a panel that flew out of a button comes to rest.
constexpr Vec2 RESTING_PLACE{0, 20};
constexpr float CLOSE_SHAKE_SECONDS = 0.3f;
constexpr Shake CLOSE_SHAKE{.strength = {1.1f, 1.1f, 1.1f}, .vibrations = 2, .randomness = 0};

}  // namespace

void BasePanel::Describe(Type<BasePanel>& type) {
    type.Field("container", &BasePanel::container)
        .Field("maskLayer", &BasePanel::maskLayer)
        .Field("maskLoadingLayer", &BasePanel::maskLoadingLayer)
        .Field("closeBtn", &BasePanel::closeBtn)
        .Watch("isClosing", &BasePanel::isClosing)
        .Action("Close", static_cast<void (BasePanel::*)()>(&BasePanel::Close));
}

void BasePanel::OnStart() {
    StartRoutine(Begin());
}

Routine BasePanel::Begin() {
    if (closeBtn) {
        PointerRelay& relay = YUVEX::MODULE::EventTriggerListener::Get(*closeBtn);
        // Clearing first drops handlers bound earlier, so that one tap starts a single Close.
        relay.OnClick.Clear();
        relay.OnClick.Add(*this, [this](Node& button, const PointerEvent&) {
            PlaySound("close");
            tween::Kill(button);
            tween::ShakeScale(button, CLOSE_SHAKE, CLOSE_SHAKE_SECONDS);
            StartRoutine(Close(mOrigin));
        });
    }
    co_await NextFrame();
}

Routine BasePanel::DoBtnActions() {
    co_await NextFrame();
}

Routine BasePanel::Open(Ref<Node> target) {
    // The mask goes up first and comes down last, so it also covers DoBtnActions and OnOpenReady.
    ChangeMask(true, false);
    container->SetLocalScale(0);
    if (target) {
        Owner().SetPosition(target->Position());
        // Not awaited: the flight takes the same 0.5 s as the scaling below, which is the one
        // waited for.
        tween::AnchorTo(UiRect::Of(Owner()), RESTING_PLACE, OPEN_SECONDS);
    }
    if (OnOpened) OnOpened();
    PlaySound("popup");
    co_await tween::ScaleTo(*container, 1, OPEN_SECONDS).WithEase(Ease::OutBack);
    co_await StartRoutine(DoBtnActions());
    OnOpenReady();
    ChangeMask(false, false);
}

Routine BasePanel::Close(Ref<Node> target) {
    // Set before the first wait, so that IsClosing already tells the truth while the panel
    // shrinks.
    isClosing = true;
    PlaySound("popup");
    ChangeMask(true, false);
    if (target) tween::MoveTo(*container, target->Position(), CLOSE_SECONDS);
    co_await tween::ScaleTo(*container, 0, CLOSE_SECONDS);
    if (OnClosed) OnClosed();
    Owner().Destroy();
}

void BasePanel::Close() {
    StartRoutine(Close(mOrigin));
}

void BasePanel::ChangeMask(bool isOpen, bool isShowLoading) {
    if (maskLayer) maskLayer->SetActive(isOpen);
    if (maskLoadingLayer) maskLoadingLayer->SetActive(isShowLoading);
}

void BasePanel::PlaySound(const std::string& clipName) {
    AudioSource* speaker = Owner().Get<AudioSource>();
    if (!speaker || speaker->IsPlaying()) return;
    speaker->clip = assets::Load<AudioClip>(clipName);
    if (speaker->clip) speaker->Play();
}

namespace panels {

BasePanel& Create(const std::string& name, Canvas* renderCanvas, Vec3 localPosition) {
    // If the scene has no canvas either, the panel is instantiated without a parent.
    if (!renderCanvas) renderCanvas = scenes::Find<Canvas>();
    Node& root = Instantiate(assets::Load<Template>("panels/" + name), renderCanvas ? &renderCanvas->Owner() : nullptr);
    root.SetLocalScale(1);
    root.SetLocalPosition(localPosition);
    return root.Require<BasePanel>();
}

bool IsLandscapeScreen() {
    // A square screen counts as portrait: 1000 by 1000 gives false, and so the suffix "p".
    return screen::Width() > screen::Height();
}

std::string Orientation(bool isLandscape) {
    return isLandscape ? "l" : "p";
}

}  // namespace panels
