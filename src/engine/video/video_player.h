#pragma once

#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/scene/component.h"

class AudioSource;
struct Image;
class Texture;
class VideoStream;

enum class VideoError { None, NoSource, Undecodable };

/// Plays a local video file, with its sound, in the `RawImage` of its node. It starts in the first frame after it is
/// enabled or given a source, ignores the time scale and stops when it is disabled.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);
    VideoPlayer();
    ~VideoPlayer() override;

    void SetSource(Path file);
    /// In seconds; 0 until the file has been opened.
    double Duration() const { return duration; }
    double Time() const { return time; }
    bool IsPlaying() const { return state == State::Playing; }
    /// The latest frame; none before the first.
    const std::shared_ptr<Texture>& Picture() const { return picture; }

    /// Its sound follows the listener's volume, as every other sound does; this silences it besides.
    bool mute = false;

    Event<> started;
    Event<> finished;
    /// In place of `finished`, and never inside the call that set the source.
    Event<VideoError> failed;

private:
    enum class State { Waiting, Opening, Playing, Over };

    void OnLateFrame() override;
    void OnDisable() override;

    void Open();
    void Begin(double seconds, std::string soundFile);
    void Advance();
    void Show(Image frame);
    void Stop(State next);
    void Fail(VideoError error);

    Path source;
    State state = State::Waiting;
    double duration = 0;
    double time = 0;
    std::unique_ptr<VideoStream> stream;
    std::shared_ptr<Texture> picture;
    Ref<AudioSource> speaker;
};
