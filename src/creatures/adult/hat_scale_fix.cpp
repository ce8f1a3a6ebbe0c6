/*
 * Scales the quad by its texture: 700 by 350 pixels give 2 by 1, and without a texture the scale
 * stays.
 */
#include "creatures/adult/hat_scale_fix.h"

#include "engine/render/texture.h"

void HatScaleFix::OnStart() {
    if (!mRend->material || !mRend->material->texture) return;
    Owner().SetLocalScale(Vec3(mRend->material->texture->Size() / HAT_PIXELS_PER_UNIT, 1));
}
