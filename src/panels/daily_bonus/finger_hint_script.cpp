#include "panels/daily_bonus/finger_hint_script.h"

#include "engine/ui/canvas.h"

namespace YUVEX::MODULE::DailyBonus {

void FingerHintScript::Describe(Type<FingerHintScript>& type) {
    type.Field("graphic", &FingerHintScript::graphic).Watch("isShowFinger", &FingerHintScript::isShowFinger);
}

void FingerHintScript::SetFingerClickTarget(Node& target, Vec3 offset, std::function<void(bool)> onHint,
                                            std::function<bool()> checker) {
    isShowFinger = true;
    const Canvas* canvas = Canvas::Above(Owner());
    const float units = canvas ? canvas->ScaleFactor() : 1;
    Owner().SetPosition(target.Position() + offset * units);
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
