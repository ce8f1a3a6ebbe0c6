#include "host/answers.h"

#include <map>

#include "engine/core/app.h"
#include "engine/core/folders.h"
#include "engine/core/logs.h"
#include "engine/core/rng.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/platform/desktop.h"
#include "engine/scene/per_run.h"
#include "host/host.h"
#include "host/native_action.h"

namespace host {
namespace {

using Answers = std::map<int, std::optional<std::string>>;

constexpr const char* ALBUM_FOLDER = "Album";
constexpr const char* ALBUM_FALLBACK_NAME = "Pictures";

PerRun<Answers> overrides;

/// The file maps action numbers to texts. Its other keys are remarks.
Answers ReadPackagedAnswers() {
    const Path file = folders::Package() / "host.json";
    Answers answers;
    try {
        const Value entries = Value::FromJson(files::Read(file).value_or(""));
        for (const auto& [key, answer] : entries.AsMap()) {
            const std::optional<int> action = text::ToInt(key);
            if (action) answers[*action] = answer.IsNull() ? std::nullopt : std::optional(answer.ToText());
        }
    } catch (const DataError& error) {
        logs::Error("Cannot read {}: {}", file.string(), error.what());
    }
    return answers;
}

/// Random, so that it says nothing about the machine or its user.
std::string ReadOrMakeInstallationId() {
    const Path file = folders::Data() / "installation_id";
    std::string id(text::Trim(files::Read(file).value_or("")));
    if (!id.empty()) return id;
    for (int half = 0; half < 2; ++half) id += fmt::format("{:016x}", rng::Stream().Bits());
    try {
        files::Replace(file, id);
    } catch (const std::system_error& error) {
        logs::Warning("Cannot keep the installation's id: {}", error.what());
    }
    return id;
}

/// A folder of the player's data for each album that the game names. A name that tries to lead elsewhere is taken
/// for its last part.
std::string AlbumFolder(std::string_view name) {
    std::string plain = Path(name).filename().string();
    if (plain.empty() || plain == "." || plain == "..") plain = ALBUM_FALLBACK_NAME;
    const Path folder = folders::Data() / ALBUM_FOLDER / plain;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) logs::Warning("Cannot make the album {}: {}", folder.string(), failure.message());
    return folder.string();
}

std::string AskSystem(int action, std::string_view param) {
    switch (action) {
        case NativeAction::ACTION_RETSTR_GET_ALBUM_PATH: return AlbumFolder(param);
        case NativeAction::ACTION_RETSTR_GET_THISAPP_VERSION_NAME: return std::string(app::Version());
        case NativeAction::CHANNEL_LANGUAGE: return DeviceLanguage();
        case NativeAction::ACTION_RETSTR_GET_IDFA_ORIGINAL: {
            // The data folder is the run's.
            static PerRun<std::string> id(ReadOrMakeInstallationId);
            return id;
        }
        default: return "";
    }
}

}  // namespace

std::optional<std::string> AnswerTo(int action, std::string_view param) {
    // The package is the run's.
    static PerRun<Answers> packaged(ReadPackagedAnswers);
    if (overrides->contains(action)) return overrides->at(action);
    if (packaged->contains(action)) return packaged->at(action);
    return AskSystem(action, param);
}

const char* DeviceLanguage() {
    return desktop::Language() == "zh" ? NativeAction::LANGUAGE_CHINESE : NativeAction::LANGUAGE_ENGLISH;
}

void SetAnswer(int action, std::optional<std::string> answer) {
    (*overrides)[action] = std::move(answer);
}

}  // namespace host
