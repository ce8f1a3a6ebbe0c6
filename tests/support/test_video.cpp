/*
 * Has ffmpeg, which must be on the path, draw a clip into a temporary folder, and returns its
 * bytes before the folder goes.
 */
#include "support/test_video.h"

#include <fmt/core.h>

#include <cstdlib>

#include "support/temp_folder.h"

std::string MakeTestVideo(double seconds) {
    const TempFolder folder;
    const Path file = folder.path / "video.mp4";
    // For 4 seconds the blue starts at second 2. The white box is drawn last, so it keeps the
    // upper 45 of 90 rows.
    const std::string picture = fmt::format(
        "color=red:s=160x90:r=10,drawbox=c=blue:t=fill:enable='gte(t,{})',drawbox=h=45:c=white:t=fill", seconds / 2);
    const std::string command =
        fmt::format(R"(ffmpeg -nostdin -v error -f lavfi -i "{}" -f lavfi -i sine=440 -t {} -pix_fmt yuv420p '{}')",
                    picture, seconds, file.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return *files::Read(file);
}
