#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/background_work.h"
#include "engine/video/video_decoder.h"

/// A video file, decoded a few frames ahead on a thread of its own. Private to this folder.
class VideoStream {
public:
    struct Opening {
        double duration = 0;
        /// A WAV file, or empty.
        std::string sound;
    };

    explicit VideoStream(Path file);

    /// Gives it once, when the file has been opened.
    std::optional<Opening> TakeOpening();
    /// The latest frame that is due at that time and has not been taken; those before it are dropped.
    std::optional<Image> TakePicture(double time);
    /// Why decoding stopped short; empty while all is well.
    std::string Failure() const;

private:
    void Run(const std::stop_token& stop, const Path& file);
    void Decode(const std::stop_token& stop, const Path& file);

    mutable std::mutex mutex;
    std::condition_variable_any frameTaken;
    std::optional<Opening> opening;
    std::deque<VideoFrame> frames;
    std::string failure;
    /// The worker's own, once it runs.
    std::optional<BackgroundWork> work{std::in_place};
    std::jthread worker;
};
