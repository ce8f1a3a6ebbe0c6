#pragma once

#include "engine/scene/type.h"

namespace MainApp {

/// The sub-games that are installed, as "localgamestateinfo.json" lists them. The game never writes that file.
class LocalGameStateInfo {
public:
    static void Describe(Type<LocalGameStateInfo>& type);
    /// Reads the file once in a run. One that is missing or damaged lists nothing.
    static const LocalGameStateInfo& Load();
    static const LocalGameStateInfo& Instance() { return Load(); }

    std::vector<std::string> GetGameList() const;

private:
    /// Only the names matter.
    std::map<std::string, Value> mLocalGameStateInfo;
};

}  // namespace MainApp
