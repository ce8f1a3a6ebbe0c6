#include "resources/background/background_res_manager.h"

#include "foundation/files/json_file.h"
#include "resources/store/bundle_store.h"

namespace YUVEX {
namespace {

using Task = BackgroundDownloadTask;
using TaskState = Task::TaskState;

bool Admit(const Task& task) {
    if (task.HasSafeFileName()) return true;
    logs::Error("A background task may not use the file name \"{}\"", task.fileName);
    return false;
}

}  // namespace

void BGDTasks::Describe(Type<BGDTasks>& type) {
    type.Property(
        "tasks", [](const BGDTasks& queue) { return std::vector<Task>(queue.begin(), queue.end()); },
        [](BGDTasks& queue, const std::vector<Task>& read) {
            queue.clear();
            std::ranges::copy_if(read, std::back_inserter(queue), Admit);
        });
}

std::string BackgroundResManager::BG_RES_ROOT() {
    return store::PATH() + "/background/";
}

std::string BackgroundResManager::TASK_INFO_FILE() {
    return BG_RES_ROOT() + "task_info.json";
}

void BackgroundResManager::Init() {
    JsonFileReader::ReadFromFile(tasks, TASK_INFO_FILE());
}

void BackgroundResManager::AddTask(std::string_view url, std::string infoLuaCmd) {
    BackgroundResManager* self = Instance();
    const auto isSame = [&](const Task& task) { return task.url + task.fileName == url; };
    if (!self || url.empty() || std::ranges::any_of(self->tasks, isSame)) return;
    Task task(url);
    task.luaCmd = std::move(infoLuaCmd);
    if (Admit(task)) self->tasks.push_back(std::move(task));
}

void BackgroundResManager::Run() {
    BackgroundResManager* self = Instance();
    if (self && !self->loop.IsRunning()) self->loop = self->StartRoutine(self->RunYield());
}

Routine BackgroundResManager::RunYield() {
    while (HasTaskToRun()) {
        for (size_t index = 0; index < tasks.size(); ++index) {
            if (tasks[index].state() != TaskState::Finished) co_await tasks[index].Run(TaskState::ToBeCopied, false);
            Save();
        }
        co_await Seconds(PAUSE_SECONDS);
    }
}

Routine BackgroundResManager::CheckTaskFinished() {
    const Ref<BackgroundResManager> self = Instance();
    for (size_t index = 0; self && index < self->tasks.size(); ++index) {
        Task& task = self->tasks[index];
        if (task.state() == TaskState::ToBeCopied) co_await task.Run(TaskState::Finished, true);
    }
    co_await NextFrame();
}

void BackgroundResManager::SetLuaExecutor(CommandHook action) {
    if (BackgroundResManager* self = Instance()) self->luaExecutor = std::move(action);
}

bool BackgroundResManager::Execute(const std::string& command) {
    const BackgroundResManager* self = Instance();
    if (!self || !self->luaExecutor) return false;
    try {
        self->luaExecutor(command);
        return true;
    } catch (const std::exception& error) {
        logs::Error("{}", error.what());
        return false;
    }
}

void BackgroundResManager::Save() const {
    JsonFileWriter::WriteToFile(tasks, TASK_INFO_FILE());
}

bool BackgroundResManager::HasTaskToRun() const {
    return std::ranges::any_of(tasks, [](const Task& task) { return task.state() != TaskState::ToBeCopied; });
}

}  // namespace YUVEX
