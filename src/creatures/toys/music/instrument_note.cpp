/*
 * Sets off a struck key's effect and note, then lights its picture until a delayed routine puts it
 * out.
 */
#include "creatures/toys/music/instrument_note.h"

#include "engine/physics/2d/collider_2d.h"
#include "engine/scene/template.h"
#include "world/audio/sound_controller.h"
#include "world/world.h"

void InstrumentNote::Describe(Type<InstrumentNote>& type) {
    type.Field("clipNote", &InstrumentNote::clipNote)
        .Field("myCollider", &InstrumentNote::myCollider)
        .Field("snapPoint", &InstrumentNote::snapPoint)
        .Field("keySprite", &InstrumentNote::keySprite)
        .Field("playTime", &InstrumentNote::playTime);
}

void InstrumentNote::Play() {
    constexpr Vec3 IN_FRONT(0, 0, -0.5f);
    Instantiate(World::instance->poofFX, &Owner()).SetLocalPosition(IN_FRONT);
    // The usual random pitch would put the keys out of tune with each other.
    SoundController::instance->PlaySoundCustomPitch(clipNote, 1, 0, Owner().Position().x);
    keySprite->SetActive(true);
    // The earlier timer has to go first, or a key struck at 0 and again at 0.3 s would go dark at
    // 0.5 s instead of 0.8 s.
    release.Stop();
    release = After(playTime, [this] { keySprite->SetActive(false); });
}
