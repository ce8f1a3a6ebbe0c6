#pragma once

#include <array>
#include <memory>
#include <stop_token>

#include "engine/core/files.h"
#include "engine/core/image.h"

struct VideoFrame {
    Image picture;
    /// Seconds from the video's start.
    double time = 0;
};

/// Reads one plain local video file. Playlists and whatever else would open further files or addresses are refused.
/// Everything here throws `DataError` on a file that cannot be played.
class VideoDecoder {
public:
    /// Gives up, as if at the end, once `stop` is requested.
    VideoDecoder(const Path& file, std::stop_token stop);
    ~VideoDecoder();

    /// In seconds.
    double Duration() const;
    /// None after the last.
    std::optional<VideoFrame> NextFrame();
    /// The whole sound track as a WAV file; empty when there is none.
    std::string ReadSound() const;

private:
    class Track;

    Path file;
    std::stop_token stop;
    std::unique_ptr<Track> pictures;
    std::shared_ptr<struct SwsContext> scaler;
    /// The width, height and pixel format that the scaler takes.
    std::array<int, 3> scalerShape{};
};
