/*
 * Works out an ease from its In form alone: Eased settles the ends, finds the family by arithmetic
 * on the enum, and mirrors what EaseIn returns.
 */
#include "engine/core/easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace {

float EaseIn(Ease ease, float t) {
    switch (ease) {
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::InExpo: return glm::exponentialEaseIn(t);
        case Ease::InCirc: return glm::circularEaseIn(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::InElastic: return glm::elasticEaseIn(t);
        case Ease::InBounce: return glm::bounceEaseIn(t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Eases come in threes; the out and in-out forms mirror the first.
    const int form = (static_cast<int>(ease) - 1) % 3;
    // This relies on the enum's order: InOutQuad is 6, so form is 2 and `in` is 4, InQuad.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(in, t);
    if (form == 1) return 1 - EaseIn(in, 1 - t);
    // InOutQuad at 0.75 takes InQuad at 0.5, which is 0.25, and gives 1 - 0.125 = 0.875.
    return t < 0.5f ? EaseIn(in, 2 * t) / 2 : 1 - EaseIn(in, 2 - 2 * t) / 2;
}
