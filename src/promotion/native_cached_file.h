#pragma once

#include <memory>
#include <string>

class Texture;

namespace MoreGame {

/// Reads the pictures that the host's image library keeps in a disk cache of its own, each file named after the MD5
/// of its address. The game writes nothing there.
class NativeCachedFile {
public:
    /// The temporary-cache folder + "/cache/picasso-cache/".
    static std::string PICASSO_ROOT();
    /// A new texture of the cached picture; none, with a log line, when the host has not cached it.
    static std::shared_ptr<Texture> GetPicassoTexture(const std::string& url);
    /// The lower-case hexadecimal MD5 of the address.
    static std::string GetPicassoKey(const std::string& url);
};

}  // namespace MoreGame
