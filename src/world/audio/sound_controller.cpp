/*
 * Plays effects in two ways: one-shots on a shared source, or a node made from a template for each
 * placed sound and loop. A placed one-shot is cleared away by its SoundSource, while loops have
 * that component switched off and are listed in loopingSounds until they are stopped or their
 * source is gone. Sounds are looked up by enum value in a table whose rows CheckTable compares
 * with the enum's names.
 */
#include "world/audio/sound_controller.h"

#include <fmt/core.h>

#include "engine/core/names.h"
#include "engine/core/rng.h"
#include "engine/scene/template.h"
#include "foundation/singletons/sole_instance.h"
#include "world/audio/sound_source.h"

namespace {

constexpr float PLACED_Y = 2.2f;
constexpr float PLACED_Z = -6;
// Relies on ToyCarousel being the last enumerator; a sound added after it would escape the check.
constexpr size_t SOUND_COUNT = static_cast<size_t>(Sounds::ToyCarousel) + 1;

float RandomPitch() {
    return rng::Real(0.95f, 1.05f);
}

void PlayOnce(AudioSource& placed, float delay) {
    placed.PlayDelayed(delay);
    // The mark lets SoundSource destroy the node as soon as it is silent. A delayed sound is left
    // unmarked until it has been seen playing, or the silence before its start could end it.
    if (delay <= 0) placed.Owner().Require<SoundSource>().canDestroy = true;
}

}  // namespace

void Sound::Describe(Type<Sound>& type) {
    type.Field("name", &Sound::name).Field("clips", &Sound::clips);
}

void SoundController::Describe(Type<SoundController>& type) {
    type.Field("source", &SoundController::source)
        .Field("soundTemplate", &SoundController::soundTemplate)
        .Field("sounds", &SoundController::sounds)
        .Check(&SoundController::CheckTable);
}

void SoundController::CheckTable() const {
    for (size_t index = 0; index < SOUND_COUNT; ++index) {
        const std::string name = NameOf(static_cast<Sounds>(index));
        // ClipsOf uses the enum value as the row index, so the order matters as much as the names.
        // Rows beyond the enum are not looked at. The message counts from 1, so index 0 is
        // reported as row 1.
        if (index >= sounds.size() || sounds[index].name != name || sounds[index].clips.empty()) {
            throw DataError(fmt::format("row {} of the sounds must be {}, with at least one clip", index + 1, name));
        }
    }
}

void SoundController::OnCreate() {
    BecomeSoleInstance(*this, instance);
}

Ref<AudioSource> SoundController::PlaySound(Sounds sound, float volume, bool isSpatial, float positionX, float delay) {
    const float pitch = RandomPitch();
    const std::shared_ptr<AudioClip>& clip = rng::Pick(ClipsOf(sound));
    if (!isSpatial) {
        PlayShared(clip, pitch, volume);
        // Callers share this source: changing or stopping it touches other effects as well.
        return source;
    }
    AudioSource& placed = Place(clip, pitch, positionX);
    placed.volume = volume;
    PlayOnce(placed, delay);
    return placed;
}

void SoundController::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    PlayShared(clip, RandomPitch(), 1);
}

void SoundController::PlaySound(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    // An empty list plays nothing.
    if (!clips.empty()) PlaySound(rng::Pick(clips));
}

void SoundController::PlaySoundCustomPitch(Sounds sound, float customPitch) {
    // The pitch is exact here, with no random variation.
    PlayShared(ClipsOf(sound).at(0), customPitch, 1);
}

void SoundController::PlaySoundCustomPitch(const std::shared_ptr<AudioClip>& clip, float customPitch, float delay,
                                           float positionX) {
    // A missing clip is skipped before a node is made for it.
    if (clip) PlayOnce(Place(clip, customPitch, positionX), delay);
}

Ref<AudioSource> SoundController::PlayLoopSound(Sounds sound, bool isSpatial, float positionX, float volume,
                                                float customPitch) {
    const Ref<AudioSource> loop = PlayLoopSound(rng::Pick(ClipsOf(sound)), isSpatial, positionX, volume, customPitch);
    // The other overload has just added the loop under its clip's name. The sound's name replaces
    // it, so that StopLoopSound can find the loop by its enum value. Without a loop, the last
    // entry would belong to another sound.
    if (loop) loopingSounds.back().identifier = NameOf(sound);
    return loop;
}

Ref<AudioSource> SoundController::PlayLoopSound(const std::shared_ptr<AudioClip>& clip, bool isSpatial, float positionX,
                                                float volume, float customPitch) {
    if (!clip) return nullptr;
    // RANDOM_PITCH is a marker and not a pitch: -1 gives a value between 0.95 and 1.05, while 1.2
    // is used as it is.
    AudioSource& loop = Place(clip, customPitch == RANDOM_PITCH ? RandomPitch() : customPitch, positionX);
    // EndLoop destroys the node instead.
    loop.Owner().Require<SoundSource>().SetEnabled(false);
    loop.spatial = isSpatial;
    loop.loop = true;
    loop.volume = volume;
    loop.Play();
    ForgetDeadLoops();
    loopingSounds.push_back({loop, clip->Name()});
    return loop;
}

void SoundController::StopLoopSound(Sounds sound) {
    ForgetDeadLoops();
    // New loops go to the back, so the first match is the oldest. Loops started from a clip are
    // listed under the clip's name.
    EndLoop(std::ranges::find(loopingSounds, NameOf(sound), &CustomAudioSource::identifier));
}

void SoundController::StopLoopSound(Ref<AudioSource> src) {
    // Dead entries go first, since erasing them would invalidate an iterator found earlier.
    ForgetDeadLoops();
    EndLoop(std::ranges::find(loopingSounds, src, &CustomAudioSource::src));
}

const std::vector<std::shared_ptr<AudioClip>>& SoundController::ClipsOf(Sounds sound) const {
    return sounds.at(static_cast<size_t>(sound)).clips;
}

void SoundController::PlayShared(const std::shared_ptr<AudioClip>& clip, float pitch, float volume) {
    source->pitch = pitch;
    source->PlayOneShot(clip, volume);
}

// The node is made but not started. Callers set the remaining values and then play it, and the
// reference is good only while the node lives.
AudioSource& SoundController::Place(const std::shared_ptr<AudioClip>& clip, float pitch, float positionX) {
    AudioSource& placed = Instantiate(soundTemplate, Vec3(positionX, PLACED_Y, PLACED_Z)).Require<AudioSource>();
    placed.clip = clip;
    placed.pitch = pitch;
    return placed;
}

// A loop goes with its scene, and must not then stand in for a living one of the same name.
void SoundController::ForgetDeadLoops() {
    std::erase_if(loopingSounds, [](const CustomAudioSource& loop) { return !loop.src; });
}

void SoundController::EndLoop(std::vector<CustomAudioSource>::iterator loop) {
    // No loop matched, so stopping one that is not playing does nothing.
    if (loop == loopingSounds.end()) return;
    loop->src->Stop();
    loop->src->volume = 0;
    loop->src->Owner().Destroy();
    // Last, because erasing invalidates the iterator that the lines above use.
    loopingSounds.erase(loop);
}
