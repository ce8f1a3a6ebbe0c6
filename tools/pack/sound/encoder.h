#pragma once

#include <string>

#include "pack/sound/dsp.h"

namespace sound {

/// A clip as the bytes of a sound file: lossless FLAC when it is short, and Ogg Vorbis when it is long.
std::string Encode(const Channels& channels);

}  // namespace sound
