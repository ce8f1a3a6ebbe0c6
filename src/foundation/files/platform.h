#pragma once

#include "engine/core/folders.h"

/// The package and the player's own folder, as the texts that paths are put together from.
namespace Platform {

inline const std::string& STREAMING_ASSETS_PATH() {
    return folders::Package().native();
}

inline const std::string& PERSISTENT_DATA_PATH() {
    return folders::Data().native();
}

}  // namespace Platform
