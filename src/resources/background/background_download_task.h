#pragma once

#include "engine/scene/type.h"

namespace YUVEX {

/// One zip archive on its way from a server into the bundle store.
class BackgroundDownloadTask {
public:
    enum class TaskState { ToBeDownloaded, ToBeUncompressed, ToBeCopied, ToBeExecuted, Finished };

    static void Describe(Type<BackgroundDownloadTask>& type);

    BackgroundDownloadTask() = default;
    explicit BackgroundDownloadTask(std::string_view address);

    /// Whether `fileName`, which is written and deleted, names a file of the task's own.
    bool HasSafeFileName() const;
    std::string FileFullName() const;
    TaskState state() const { return _state; }

    /// Takes step after step up to `stopAt`, saving the queue after each. A step that fails is tried again after a
    /// pause; with `skipError`, it ends the run.
    Routine Run(TaskState stopAt, bool skipError);
    /// Whether the archive is still the one that was downloaded. If it is not, the task goes back to downloading.
    bool CheckFileStateRight();

    /// The archive's folder on the server, ending in "/".
    std::string url;
    std::string md5;
    /// For the command hook, once the files are in the store.
    std::string luaCmd;
    std::string fileName;
    std::string downloadedTime;
    std::string deployedTime;
    /// In this run of the game.
    bool isErrorExist = false;

private:
    void SetState(TaskState next);
    Routine Download();
    void Uncompress();
    void CopyToDest();
    void ExecuteCommand();

    TaskState _state = TaskState::ToBeDownloaded;
};

}  // namespace YUVEX
