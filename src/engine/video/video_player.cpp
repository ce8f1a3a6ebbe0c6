#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/core/logs.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_stream.h"

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("mute", &VideoPlayer::mute)
        .Watch("state", &VideoPlayer::state)
        .Watch("duration", &VideoPlayer::duration)
        .Watch("time", &VideoPlayer::time);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(Path file) {
    source = std::move(file);
    duration = 0;
    Stop(State::Waiting);
}

void VideoPlayer::OnDisable() {
    Stop(State::Waiting);
}

// Late, so that whoever shows the video has had a frame of its own before it hears of a failure.
void VideoPlayer::OnLateFrame() {
    if (state == State::Over) return;
    if (state == State::Waiting) return Open();
    if (const std::string failure = stream->Failure(); !failure.empty()) {
        logs::Warning("Cannot play {}: {}", source.string(), failure);
        return Fail(VideoError::Undecodable);
    }
    if (state == State::Playing) return Advance();
    if (auto opening = stream->TakeOpening()) Begin(opening->duration, std::move(opening->sound));
}

void VideoPlayer::Open() {
    if (!files::Exists(source)) return Fail(VideoError::NoSource);
    stream = std::make_unique<VideoStream>(source);
    state = State::Opening;
}

void VideoPlayer::Begin(double seconds, std::string soundFile) {
    state = State::Playing;
    duration = seconds;
    time = 0;
    if (!speaker) speaker = Owner().Add<AudioSource>();
    speaker->mute = mute;
    speaker->clip = soundFile.empty() ? nullptr : AudioClip::FromBytes(std::move(soundFile));
    if (speaker->clip) speaker->Play();
    if (auto frame = stream->TakePicture(time)) Show(std::move(*frame));
    started.Fire();
}

void VideoPlayer::Advance() {
    time = std::min(time + frame::UnscaledDelta(), duration);
    speaker->mute = mute;
    if (auto frame = stream->TakePicture(time)) Show(std::move(*frame));
    if (time < duration) return;
    Stop(State::Over);
    finished.Fire();
}

void VideoPlayer::Show(Image frame) {
    if (picture && picture->Width() == frame.width && picture->Height() == frame.height) {
        return picture->Update(0, 0, frame);
    }
    picture = std::make_shared<Texture>(std::move(frame), Sampling{.mipmaps = false});
    if (auto* view = Owner().Get<RawImage>()) view->texture = picture;
}

void VideoPlayer::Stop(State next) {
    state = next;
    stream.reset();
    if (speaker) speaker->Stop();
}

void VideoPlayer::Fail(VideoError error) {
    Stop(State::Over);
    failed.Fire(error);
}
