/*
 * Fades the notice out after each enabling and then deactivates its node, 1.5 seconds in all.
 */
#include "world/coins/coin_not_enough.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr float STAY_SECONDS = 1;
constexpr float FADE_SECONDS = 0.5f;

}  // namespace

void CoinNotEnough::OnEnable() {
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    // Ends a fade left over from an earlier showing, which could hide this one too early.
    tween::Kill(group);
    group.alpha = 1;
    tween::FadeTo(group, 0, FADE_SECONDS).WithDelay(STAY_SECONDS).OnComplete(*this, [this] {
        Owner().SetActive(false);
    });
}
