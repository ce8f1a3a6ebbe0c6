/*
 * Makes `ClipAnimator` known as a component type.
 */
#include "engine/tween/clip_animator.h"
#include "engine/tween/tween.h"

void RegisterTween() {
    RegisterComponents<ClipAnimator>();
}
