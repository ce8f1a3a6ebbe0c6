#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

class AudioSource;

/// One playing of a clip as the engine's clock sees it, and the voice, if any, that makes it heard. `Ref`s to it
/// read as empty once it is over, though its voice may take a moment longer. Private to this folder.
class Playback : public Object {
public:
    struct OneShot {
        float volumeScale;
        float pitch;
    };

    Playback(AudioSource& source, std::shared_ptr<AudioClip> clip);

    void Stop();
    double Position() const { return position; }

    /// Moves on by that much time, and describes the sound if this is the moment at which it begins.
    std::optional<StartedSound> Advance(double seconds);
    /// Brings the voice in line with the source. Answers the voice if it is waiting to be started.
    Voice* UpdateVoice(double seconds);
    void DropVoice() { voice.reset(); }
    bool IsFinished() const { return state >= State::Ended && !voice; }

    float delay = 0;
    bool isPaused = false;
    std::optional<OneShot> oneShot;

private:
    enum class State { New, Waiting, Playing, Ended, Stopped };

    void Finish(State ending);
    float Pitch() const;
    float Volume() const;
    bool Loops() const;
    Voice::Mix CurrentMix() const;

    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    State state = State::New;
    double position = 0;
    /// Then the voice has been fed beyond the clip's end, and cannot be left to play itself out.
    bool hasLooped = false;
    std::unique_ptr<Voice> voice;
};

namespace audio {

/// A new playback, which the mixer keeps and steps until it is finished.
Playback& AddPlayback(AudioSource& source, std::shared_ptr<AudioClip> clip);

}  // namespace audio
