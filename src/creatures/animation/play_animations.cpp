/*
 * Starts a figure's configured animations: Init binds them to tracks on a new controller, then
 * PlayAllAnims plays them in list order.
 */
#include "creatures/animation/play_animations.h"

void PlayableAnimation::Describe(Type<PlayableAnimation>& type) {
    type.Field("asset", &PlayableAnimation::asset)
        .Field("track", &PlayableAnimation::track)
        .Field("loop", &PlayableAnimation::loop)
        .Field("dir", &PlayableAnimation::dir);
}

void PlayAnimations::Describe(Type<PlayAnimations>& type) {
    type.Field("skeleton", &PlayAnimations::skeleton).Field("playableAnims", &PlayAnimations::playableAnims);
}

void PlayAnimations::OnStart() {
    Init();
    PlayAllAnims();
}

void PlayAnimations::Init() {
    actions.emplace(*skeleton);
    for (PlayableAnimation& playable : playableAnims) {
        playable.anim = actions->AddRef(playable.asset, static_cast<int>(playable.track));
    }
}

void PlayAnimations::PlayAllAnims() {
    for (const PlayableAnimation& playable : playableAnims) {
        // value() throws if Init has not run. Of two entries on one track, the later replaces the
        // earlier; with different directions, the last one that is not Neutral decides the facing.
        actions.value().PlayAnimation(playable.anim, playable.loop, playable.dir);
    }
}
