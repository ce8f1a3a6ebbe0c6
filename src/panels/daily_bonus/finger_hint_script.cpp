#include "panels/daily_bonus/finger_hint_script.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace YUVEX::MODULE::DailyBonus {

namespace {

/// Canvas units to one of the offsets' units, which reach from a button's middle to its right part.
constexpr float OFFSET_UNIT = 50;

/// The middle of what a finger points at: of its rectangle when it has one, as its pivot may lie on an edge.
Vec3 MiddleOf(Node& target) {
    if (!target.Get<UiRect>()) return target.Position();
    const Vec2 middle = UiRect::Of(target).ScreenRect().Center();
    return {middle.x, middle.y, target.Position().z};
}

}  // namespace

void FingerHintScript::Describe(Type<FingerHintScript>& type) {
    type.Field("graphic", &FingerHintScript::graphic).Watch("isShowFinger", &FingerHintScript::isShowFinger);
}

void FingerHintScript::SetFingerClickTarget(Node& target, Vec3 offset, std::function<void(bool)> onHint,
                                            std::function<bool()> checker) {
    isShowFinger = true;
    const Canvas* canvas = Canvas::Above(Owner());
    const float pixels = (canvas ? canvas->ScaleFactor() : 1) * OFFSET_UNIT;
    Owner().SetPosition(MiddleOf(target) + offset * pixels);
    onFingerHint = std::move(onHint);
    checkShouldShow = std::move(checker);
}

void FingerHintScript::HideFinger() {
    isShowFinger = false;
    graphic->SetActive(false);
}

void FingerHintScript::OnStart() {
    graphic->SetActive(false);
    StartRoutine(ShowFingerHint());
}

Routine FingerHintScript::ShowFingerHint() {
    while (true) {
        const bool shown = isShowFinger && (!checkShouldShow || checkShouldShow());
        graphic->SetActive(shown);
        if (onFingerHint) onFingerHint(shown);
        co_await Seconds(SHOWTIME);
        graphic->SetActive(false);
        co_await Seconds(HIDETIME);
    }
}

}  // namespace YUVEX::MODULE::DailyBonus
