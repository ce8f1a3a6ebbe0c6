/*
 * Each late frame puts the shadow below what it follows, at its own height.
 */
#include "minigames/prototypes/flying/following_shadow.h"

void FollowingShadow::Describe(Type<FollowingShadow>& type) {
    type.Field("transformToFollow", &FollowingShadow::transformToFollow);
}

void FollowingShadow::OnStart() {
    initialScale = Owner().LocalScale();
}

void FollowingShadow::OnLateFrame() {
    if (!transformToFollow) return;
    const Vec3 own = Owner().Position();
    const float followed = transformToFollow->Position().y;
    Owner().SetPosition({transformToFollow->Position().x, own.y, 0});
    // Starting size at 1.6 above the shadow; 3 higher gives 1 + 3 / 15 = 1.2 times.
    Owner().SetLocalScale(initialScale * (1 - (own.y + 0.6f - followed + 1) / 15));
}
