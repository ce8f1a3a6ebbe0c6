/*
 * Asks the host for an album folder, picks an unused file name in it, has the picture written
 * there and then tells the host about the new file.
 */
#include "shell/capture/album.h"

#include <fmt/core.h>

#include "engine/core/logs.h"
#include "host/native_action.h"
#include "shell/capture/screen_capture.h"
#include "shell/native/zq_engine_helper.h"

std::optional<Path> Album::NewFile(std::string_view folderName, std::string_view extension) const {
    const std::string folder = ask(NativeAction::ACTION_RETSTR_GET_ALBUM_PATH, folderName).value_or("");
    if (folder.empty()) {
        logs::Warning("The host names no album for {}", folderName);
        return std::nullopt;
    }
    // With a stamp S and ".png", the names tried are S.png, S_1.png, S_2.png and so on. The file
    // is not created here, so the name is taken only once something is written to it.
    const std::string stamp = ZQNative::Core::ZQEngineHelper::GetSystemYMDHMS();
    Path file = Path(folder) / fmt::format("{}{}", stamp, extension);
    // Two pictures of the same second both stay.
    for (int copy = 1; files::Exists(file); ++copy)
        file = Path(folder) / fmt::format("{}_{}{}", stamp, copy, extension);
    return file;
}

void Album::Announce(const Path& file) const {
    tell(NativeAction::ACTION_VOID_RESCAN_MEDIA_FILE, file.string());
    tell(NativeAction::ACTION_IOS_SAVEPHOTO_TO_ALBUM, "");
}

std::optional<Path> Album::SaveTexture(const Texture& texture, std::string_view folderName) const {
    return Save(folderName, ".png", [&](const Path& file) {
        SavePicture(texture, file);
        return true;
    });
}

std::optional<Path> Album::Save(std::string_view folderName, std::string_view extension,
                                const std::function<bool(const Path&)>& write) const {
    std::optional<Path> file = NewFile(folderName, extension);
    // The host hears of the file only after it is written; when `write` answers false or throws,
    // nothing is announced.
    if (!file || !write(*file)) return std::nullopt;
    Announce(*file);
    return file;
}
