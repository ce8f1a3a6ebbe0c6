#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

/// Loads FFmpeg if that is still to be done, and finds one of its functions. Throws `DataError`.
void* FindFfmpegFunction(const char* name);

/// An FFmpeg function. The libraries are loaded at first use: linked in, they would slow every start of the game.
#define AV(function)                                                                                        \
    ([] {                                                                                                   \
        static const auto address = reinterpret_cast<decltype(&(function))>(FindFfmpegFunction(#function)); \
        return address;                                                                                     \
    }())
