#include "engine/video/video_stream.h"

#include <utility>

namespace {

constexpr size_t FRAMES_AHEAD = 4;

}  // namespace

VideoStream::VideoStream(Path file)
    : worker([this, file = std::move(file)](const std::stop_token& stop) { Run(stop, file); }) {}

std::optional<VideoStream::Opening> VideoStream::TakeOpening() {
    const std::lock_guard lock(mutex);
    return std::exchange(opening, std::nullopt);
}

std::optional<Image> VideoStream::TakePicture(double time) {
    const std::lock_guard lock(mutex);
    std::optional<Image> picture;
    for (; !frames.empty() && frames.front().time <= time; frames.pop_front()) {
        picture = std::move(frames.front().picture);
    }
    if (picture) frameTaken.notify_one();
    return picture;
}

std::string VideoStream::Failure() const {
    const std::lock_guard lock(mutex);
    return failure;
}

void VideoStream::Run(const std::stop_token& stop, const Path& file) {
    try {
        Decode(stop, file);
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        failure = error.what();
    }
    work.reset();
}

void VideoStream::Decode(const std::stop_token& stop, const Path& file) {
    VideoDecoder decoder(file, stop);
    std::optional<Opening> opened = Opening{decoder.Duration(), decoder.ReadSound()};
    while (std::optional<VideoFrame> frame = decoder.NextFrame()) {
        std::unique_lock lock(mutex);
        frames.push_back(std::move(*frame));
        // Together with the first frame, so that there is a picture from the start.
        if (opened) opening = std::exchange(opened, std::nullopt);
        frameTaken.wait(lock, stop, [this] { return frames.size() < FRAMES_AHEAD; });
    }
    if (opened) throw std::runtime_error("it holds no picture");
}
