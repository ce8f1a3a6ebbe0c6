/*
 * Plays the background tune and the sound effects and keeps the mute settings in the preferences.
 * The static methods work through s_instance, and most do nothing before OnCreate has set it. The
 * tune has one looping source of its own. Each effect started by PlayEffect gets a source and an
 * id in m_allEffectDict: idle sources are reused, a limited number stay for good, and SweepEffects
 * destroys the others once they are idle.
 */
#include "shell/qv_sound_2d.h"

#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/core/prefs.h"
#include "resources/resources_manager.h"
#include "world/save/keys.h"

namespace {

constexpr float SWEEP_SECONDS = 1;

void SaveFlag(const char* key, bool on) {
    prefs::SetInt(key, on ? 1 : 0);
    prefs::Save();
}

// A missing clip is logged at the given level and comes back empty, so callers must test the
// result.
QVSound2D::Clip LoadClip(const std::string& name, LogLevel levelIfMissing = LogLevel::Warning) {
    auto clip = ResourcesManager::Load<AudioClip>(*QVSound2D::audioClipPathPrefix + name, false);
    if (!clip) logs::Write(levelIfMissing, "QVSound2D: not found audio clip " + name);
    return clip;
}

}  // namespace

void QVSound2D::OnCreate() {
    if (s_instance) return;
    // Must be set before CreateAudioListener, which works through s_instance and would otherwise
    // add nothing.
    s_instance = this;
    CreateAudioListener();
    audio::SetListenerVolume(Mute() ? 0 : 1);
    m_bgAudioSource = Owner().Add<AudioSource>();
    m_bgAudioSource->loop = true;
    m_bgAudioSource->mute = MuteBackground();
}

void QVSound2D::OnStart() {
    StartRoutine(SweepEffects());
}

// Mutes

bool QVSound2D::Mute() {
    return prefs::GetInt(keys::pref::MUTE) == 1;
}

void QVSound2D::SetMute(bool mute) {
    SaveFlag(keys::pref::MUTE, mute);
    audio::SetListenerVolume(mute ? 0 : 1);
    OnMuteCallback.Fire(mute);
}

bool QVSound2D::MuteSoundEffect() {
    return prefs::GetInt(keys::pref::MUTE_EFFECTS) == 1;
}

// Only saves the setting. Effects that are already playing are not touched.
void QVSound2D::SetMuteSoundEffect(bool mute) {
    SaveFlag(keys::pref::MUTE_EFFECTS, mute);
}

bool QVSound2D::MuteBackground() {
    return prefs::GetInt(keys::pref::MUTE_BACKGROUND) == 1;
}

void QVSound2D::SetMuteBackground(bool mute) {
    SaveFlag(keys::pref::MUTE_BACKGROUND, mute);
    if (s_instance) s_instance->m_bgAudioSource->mute = mute;
}

// The tune

void QVSound2D::PlayBackgroundMusic(const std::string& audioClip, float volume, float delay) {
    // Asking for the tune that is already on does not start it over.
    if (!s_instance || audioClip == *s_lastPlayingBgMusicName) return;
    logs::Info("PlayBackgroundMusic {}{}", *audioClipPathPrefix, audioClip);
    const Clip clip = LoadClip(audioClip, LogLevel::Info);
    if (!clip) return;
    // Remembered only once the clip has loaded. After a failed load the old tune plays on, and the
    // same name can be tried again.
    s_lastPlayingBgMusicName = audioClip;
    PlayBackgroundMusic(clip, volume, delay);
}

void QVSound2D::PlayBackgroundMusic(const Clip& clip, float volume, float delay) {
    if (!s_instance) return;
    AudioSource& source = *s_instance->m_bgAudioSource;
    source.clip = clip;
    source.volume = volume;
    source.PlayDelayed(delay);
    if (MuteBackground()) source.mute = true;
}

void QVSound2D::PlayBackgroundMusic() {
    if (s_instance) s_instance->m_bgAudioSource->Play();
}

void QVSound2D::SetBackgroundMusicVolume(float volume) {
    if (s_instance) s_instance->m_bgAudioSource->volume = volume;
}

void QVSound2D::StopBackgroundMusic() {
    // Without this, asking for the same tune after a stop would be taken for a repeat and ignored.
    s_lastPlayingBgMusicName->clear();
    if (s_instance) s_instance->m_bgAudioSource->Stop();
}

void QVSound2D::PauseBackgroundMusic() {
    if (s_instance) s_instance->m_bgAudioSource->Pause();
}

void QVSound2D::ResumeBackgroundMusic() {
    if (s_instance) s_instance->m_bgAudioSource->Resume();
}

// Effects

int QVSound2D::PlayEffect(const std::string& audioClip, bool loop, float volume, float delay) {
    const Clip clip = LoadClip(audioClip);
    return clip ? PlayEffect(clip, loop, volume, delay) : NO_EFFECT;
}

int QVSound2D::PlayEffect(const Clip& clip, bool loop, float volume, float delay) {
    if (!CanPlayEffects()) return NO_EFFECT;
    // The entry is out of the map, or not yet in it, until it is stored below under its new id. If
    // a source that served id 7 is reused as id 8, a later StopEffect(7) finds nothing and cannot
    // cut off the new sound.
    PlayingEffectInfo effect = s_instance->TakeIdleOrNewEffect();
    effect.StartTime = frame::RealTime();
    effect.KeyEffectId = ++s_instance->m_lastEffectId;
    effect.Source->loop = loop;
    effect.Source->clip = clip;
    effect.Source->volume = volume;
    effect.Source->PlayDelayed(delay);
    s_instance->m_allEffectDict[effect.KeyEffectId] = effect;
    return effect.KeyEffectId;
}

void QVSound2D::PlayEffectOneShot(const std::string& audioClip, float volume) {
    // Tested before loading, so that no clip is loaded when effects cannot play.
    if (!CanPlayEffects()) return;
    if (const Clip clip = LoadClip(audioClip)) PlayEffectOneShot(clip, volume);
}

void QVSound2D::PlayEffectOneShot(const Clip& clip, float volume) {
    // Runs on the tune's source and gets no id, so StopEffect and PauseEffect cannot reach it.
    if (CanPlayEffects()) s_instance->m_bgAudioSource->PlayOneShot(clip, volume);
}

void QVSound2D::StopEffect(int effectId) {
    PlayingEffectInfo* effect = FindEffect(effectId);
    if (!effect) return;
    effect->IsPause = false;
    effect->Source->Stop();
    effect->Source->clip = nullptr;
    // A pooled source stays in the map without a clip, ready for reuse. Any other is destroyed and
    // its entry erased, after which the effect pointer is no longer valid.
    if (effect->IsInPool) return;
    effect->Source->Destroy();
    s_instance->m_allEffectDict.erase(effectId);
}

void QVSound2D::StopAllEffect() {
    if (!s_instance) return;
    // Walks a copy, because StopEffect may erase entries from the real map during the loop.
    for (const auto& [id, effect] : std::map(s_instance->m_allEffectDict)) StopEffect(id);
}

void QVSound2D::PauseEffect(int effectId) {
    PlayingEffectInfo* effect = FindEffect(effectId);
    if (!effect) return;
    effect->Source->Pause();
    // A paused source is not playing either. This mark keeps IsIdle from offering it for reuse or
    // to the sweep.
    effect->IsPause = true;
}

void QVSound2D::ResumeEffect(int effectId) {
    PlayingEffectInfo* effect = FindEffect(effectId);
    if (!effect) return;
    // Clears the mark and tests its old value in one step: a paused effect goes on where it was,
    // any other is started with Play.
    if (std::exchange(effect->IsPause, false)) {
        effect->Source->Resume();
    } else {
        effect->Source->Play();
    }
}

bool QVSound2D::IsPlaying(int effectId) {
    const PlayingEffectInfo* effect = FindEffect(effectId);
    return effect && effect->Source->IsPlaying();
}

// The pointer leads into the map and holds only until that entry is erased or extracted.
QVSound2D::PlayingEffectInfo* QVSound2D::FindEffect(int effectId) {
    if (!s_instance) return nullptr;
    const auto found = s_instance->m_allEffectDict.find(effectId);
    return found == s_instance->m_allEffectDict.end() ? nullptr : &found->second;
}

bool QVSound2D::PlayingEffectInfo::IsIdle() const {
    // The minimum time protects a source that was started a moment ago and may not report that it
    // is playing yet.
    return !Source->IsPlaying() && !IsPause && frame::RealTime() - StartTime > EFFECT_MIN_PLAY_TIME;
}

QVSound2D::PlayingEffectInfo QVSound2D::TakeIdleOrNewEffect() {
    const auto idle = std::ranges::find_if(m_allEffectDict, [](const auto& entry) { return entry.second.IsIdle(); });
    // Extracting removes the old id along with the entry, and the caller must store the result
    // again or the source is lost to the map.
    if (idle != m_allEffectDict.end()) return m_allEffectDict.extract(idle).mapped();
    // The size is taken before the new entry is stored. With a pool size of N, a source made while
    // the map holds N - 1 entries is kept, and one made at N is a spare.
    return {.Source = Owner().Add<AudioSource>(), .IsInPool = m_allEffectDict.size() < EFFECT_SOURCE_POOL_SIZE};
}

Routine QVSound2D::SweepEffects() {
    while (true) {
        co_await Seconds(SWEEP_SECONDS);
        std::erase_if(m_allEffectDict, [](const auto& entry) {
            const PlayingEffectInfo& effect = entry.second;
            // Pooled sources are passed over, and a paused spare survives because IsIdle is false
            // for it.
            const bool isSpare = !effect.IsInPool && effect.IsIdle();
            if (isSpare) effect.Source->Destroy();
            return isSpare;
        });
    }
}

// The listener

void QVSound2D::RemoveAudioListener() {
    if (!s_instance) return;
    // The member is emptied as the listener is taken out, so that CreateAudioListener can add a
    // new one later.
    if (const Ref<AudioListener> listener = std::exchange(s_instance->m_audioListener, nullptr)) listener->Destroy();
}

void QVSound2D::CreateAudioListener() {
    if (s_instance && !s_instance->m_audioListener)
        s_instance->m_audioListener = s_instance->Owner().Add<AudioListener>();
}
