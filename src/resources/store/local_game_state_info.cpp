/*
 * Reads the installed sub-games from a JSON file in the data folder, once per run, and hands out
 * their names.
 */
#include "resources/store/local_game_state_info.h"

#include "engine/scene/per_run.h"
#include "foundation/files/json_file.h"

namespace MainApp {

void LocalGameStateInfo::Describe(Type<LocalGameStateInfo>& type) {
    type.Field("mLocalGameStateInfo", &LocalGameStateInfo::mLocalGameStateInfo);
}

const LocalGameStateInfo& LocalGameStateInfo::Load() {
    static const PerRun<LocalGameStateInfo> info([] {
        return JsonFileReader::ReadFromFile<LocalGameStateInfo>(folders::Data() / "localgamestateinfo.json")
            .value_or(LocalGameStateInfo());
    });
    return info.Get();
}

std::vector<std::string> LocalGameStateInfo::GetGameList() const {
    std::vector<std::string> names;
    // The map is sorted by name, so the list is too, whatever the order in the file, and no name
    // comes twice.
    for (const auto& [name, state] : mLocalGameStateInfo) names.push_back(name);
    return names;
}

}  // namespace MainApp
