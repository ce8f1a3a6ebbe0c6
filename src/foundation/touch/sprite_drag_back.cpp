/*
 * Carries out the way back after a drag. BackPosition picks the effect; a jump or a plain destroy
 * is done within the call, while the tweened effects go through RestDuring, which keeps the
 * component disabled until the tween completes. The effects return to poseBeforeDrag, whereas the
 * SetDefault methods use the pose taken in OnStart.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "foundation/touch/sprite_drag.h"

namespace ZQLibraryUI {

void SpriteDrag::SetDefaultPosition() {
    if (dragTarget) dragTarget->SetPosition(defaultPose.position);
}

void SpriteDrag::SetDefaultRotation() {
    if (dragTarget) dragTarget->SetLocalRotation(FromEuler(defaultPose.angles));
}

void SpriteDrag::SetDefaultScale() {
    if (dragTarget) dragTarget->SetLocalScale(defaultPose.scale);
}

void SpriteDrag::BackPosition() {
    OnTweenStartAction.Fire(*this);
    const auto destroy = [this] { dragTarget->Destroy(); };
    switch (backEffect) {
        case DragBackEffect::TweenPosition: return GlideBack();
        case DragBackEffect::TweenScale: return GrowBack();
        case DragBackEffect::ScaleDestroy:
            tween::Kill(*dragTarget);
            return RestDuring(tween::ScaleTo(*dragTarget, 0, backDuring), destroy);
        case DragBackEffect::FadeOutDestroy: return RestDuring(FadeOut(), destroy);
        case DragBackEffect::Destroy: return destroy();
        // None and Immediately both end up here.
        default: return JumpBack();
    }
}

void SpriteDrag::JumpBack() {
    tween::Kill(*dragTarget);
    // This subtracts dragChangeOrder from the current orders, so it must run once for each drag
    // that added it.
    RestoreSorting();
    dragTarget->SetPosition(poseBeforeDrag.position);
    dragTarget->SetLocalRotation(FromEuler(poseBeforeDrag.angles));
    dragTarget->SetLocalScale(poseBeforeDrag.scale);
}

void SpriteDrag::GlideBack() {
    Node& target = *dragTarget;
    tween::Kill(target);
    tween::RotateTo(target, poseBeforeDrag.angles, backDuring).WithEase(tweenEase);
    tween::ScaleTo(target, poseBeforeDrag.scale, backDuring).WithEase(tweenEase);
    // Glides at the depth of the drag, so a thing lifted from z 0 to -5 travels at -5. JumpBack
    // then sets the exact pose and puts back depth, layer and order.
    RestDuring(tween::MoveTo(target, {Vec2(poseBeforeDrag.position), target.Position().z}, backDuring), [this] {
        JumpBack();
        Resume();
    });
}

void SpriteDrag::GrowBack() {
    // This must come before the scale is set to zero, because it writes the old scale. The thing
    // vanishes where it was dropped and grows at its old place.
    JumpBack();
    dragTarget->SetLocalScale(0);
    RestDuring(tween::ScaleTo(*dragTarget, poseBeforeDrag.scale, backDuring), [this] { Resume(); });
}

Tween SpriteDrag::FadeOut() {
    for (SpriteRenderer* picture : dragTarget->GetAllInChildren<SpriteRenderer>()) {
        tween::FadeTo(*picture, 0, backDuring).WithEase(tweenEase);
    }
    // All the fades last equally long, so this one can stand for them all; the group is added if
    // needed, which gives a tween to wait for even without pictures.
    return tween::FadeTo(dragTarget->GetOrAdd<CanvasGroup>(), 0, backDuring);
}

void SpriteDrag::RestDuring(const Tween& effect, std::function<void()> finish) {
    SetEnabled(false);
    m_canDrag = false;
    effect.WithEase(tweenEase).OnComplete(*this, [this, finish = std::move(finish)] {
        // Runs before the event, so after a glide or a growth the listeners find the component
        // enabled again.
        finish();
        OnTweenBackAction.Fire(*this);
    });
}

void SpriteDrag::Resume() {
    SetEnabled(true);
    m_canDrag = true;
}

}  // namespace ZQLibraryUI
