/*
 * Looks up FFmpeg functions by name at run time, in libraries of the same major version as the
 * headers, since structure layouts may differ between major versions.
 */
#include "engine/video/ffmpeg.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/core/value.h"

void* FindFfmpegFunction(const char* name) {
    // The first brings the other libraries with it.
    static void* const libraries[] = {dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
                                      dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY)};
    for (void* library : libraries) {
        // `dlsym` also searches the libraries that a handle depends on.
        if (void* address = library ? dlsym(library, name) : nullptr) return address;
    }
    throw DataError(fmt::format("FFmpeg's {} is not on this machine", name));
}
