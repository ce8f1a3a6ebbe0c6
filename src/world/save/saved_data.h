#pragma once

#include <string>
#include <string_view>

namespace Marrowfen {

/// All progress, as texts under keys (see keys.h), kept in "saved_data.json". The first use loads the file, and
/// it is written again one second after the first change that follows a write.
class SavedData {
public:
    static constexpr const char* SAVED_DATA_FILE = "saved_data.json";
    static constexpr const char* SAVED_DATA_FILE_TEMP = "saved_data_temp.json";
    static constexpr const char* SAVED_DATA_FILE_BACKUP = "saved_data_backup.json";
    static constexpr double AUTOSAVE_TIMEOUT = 1.0;

    SavedData() = delete;

    static bool HasKey(std::string_view key);
    // A stored text that is not a number of the kind asked for reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static std::string GetJSON(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetDouble(std::string_view key, double value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetJSON(std::string_view key, std::string_view json);

    static bool IsLoaded();
    /// Reads the main file, else the temporary one, else the backup. With no main file this is a first run.
    static void Init();
    /// Counts play time and saves when that is due; called once a frame.
    static void Update();
    static void Save();
    /// Forgets everything and deletes the main file. Nothing is written for the rest of the run.
    static void Clear();
};

}  // namespace Marrowfen

using Marrowfen::SavedData;
