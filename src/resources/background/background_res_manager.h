#pragma once

#include <deque>

#include "foundation/singletons/scene_singleton.h"
#include "resources/background/background_download_task.h"

namespace YUVEX {

/// The queue as "task_info.json" holds it. Adding a task moves none that is running.
struct BGDTasks : std::deque<BackgroundDownloadTask> {
    static void Describe(Type<BGDTasks>& type);
};

/// Resource updates that come as zip archives. They are fetched and unpacked while the game runs, and moved into the
/// bundle store at its next start. The queue is saved after every step, so a task goes on from where it was.
class BackgroundResManager : public SceneSingleton<BackgroundResManager> {
public:
    using CommandHook = std::function<void(const std::string&)>;

    /// Between two passes over the queue, and before a step that failed is tried again.
    static constexpr float PAUSE_SECONDS = 5;

    /// Ends in "/".
    static std::string BG_RES_ROOT();
    static std::string TASK_INFO_FILE();

    /// Does nothing for an address that is empty or in the queue already.
    static void AddTask(std::string_view url, std::string infoLuaCmd = "");
    /// Works on the queue in the background, until every task waits for the next start.
    static void Run();
    /// For the launcher: moves what was unpacked into the store, and runs its commands.
    static Routine CheckTaskFinished();

    /// The hook is given each task's command, and may throw to say that it failed.
    static void SetLuaExecutor(CommandHook action);
    /// False when the hook fails, or there is none.
    static bool Execute(const std::string& command);

    void Save() const;
    bool HasTaskToRun() const;
    const BGDTasks& Tasks() const { return tasks; }

private:
    void Init() override;
    Routine RunYield();

    BGDTasks tasks;
    CommandHook luaExecutor;
    RoutineHandle loop;
};

}  // namespace YUVEX
