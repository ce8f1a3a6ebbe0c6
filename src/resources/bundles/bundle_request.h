#pragma once

#include "engine/assets/bundle.h"
#include "engine/scene/routine.h"

/// The fetch of one bundle, by path or by address.
struct BundleRequest {
    /// A `crc` other than 0 must be that of the bytes, or no bundle is delivered.
    static Routine Send(std::shared_ptr<BundleRequest> request, std::string pathOrUrl, uint32_t crc);

    /// The routine that sends it, when that runs by itself.
    RoutineHandle sending;
    float progress = 0;
    int status = 0;
    /// Empty once the bytes have come, even if they are no bundle.
    std::string error = "The request was stopped";
    std::shared_ptr<Bundle> bundle;
};
