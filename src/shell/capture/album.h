#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/files.h"

class Texture;

/// Puts pictures where the device keeps its photographs: the host names the folder for an album, and hears of each
/// new file so that the device's gallery shows it. Each bridge reaches its host in its own way.
class Album {
public:
    using Ask = std::function<std::optional<std::string>(int action, std::string_view param)>;
    using Tell = std::function<void(int action, std::string_view param)>;

    Album(Ask ask, Tell tell) : ask(std::move(ask)), tell(std::move(tell)) {}

    /// A file named for the local time, in the album folder for `folderName`; none, logged, when the host names none.
    std::optional<Path> NewFile(std::string_view folderName, std::string_view extension) const;
    void Announce(const Path& file) const;

    /// The file's path, or none when there is no album. A failure to write throws std::system_error.
    std::optional<Path> SaveTexture(const Texture& texture, std::string_view folderName) const;
    /// Writes the file with `write`, which answers false when it had nothing to write.
    std::optional<Path> Save(std::string_view folderName, std::string_view extension,
                             const std::function<bool(const Path&)>& write) const;

private:
    Ask ask;
    Tell tell;
};
