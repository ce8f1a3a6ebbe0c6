/*
 * Starts a scale and a colour animation on each listed node, once, when the component starts.
 */
#include "world/widgets/animated_image.h"

#include "engine/core/rng.h"
#include "world/motion/lerp_color.h"
#include "world/motion/lerp_scale.h"

void AnimatedImage::Describe(Type<AnimatedImage>& type) {
    type.Field("objList", &AnimatedImage::objList)
        .Field("minDelay", &AnimatedImage::minDelay)
        .Field("maxDelay", &AnimatedImage::maxDelay);
}

void AnimatedImage::OnStart() {
    for (const Ref<Node>& item : objList) {
        // Two separate draws, so a node's size and colour need not begin together either.
        item->Require<LerpScale>().StartLerp(rng::Real(minDelay, maxDelay));
        item->Require<LerpColor>().StartLerp(rng::Real(minDelay, maxDelay));
    }
}
