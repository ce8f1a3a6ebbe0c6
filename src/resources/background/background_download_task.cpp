#include "resources/background/background_download_task.h"

#include "engine/core/logs.h"
#include "engine/core/text.h"
#include "foundation/compression/zip_helper.h"
#include "foundation/crypt/crypt_utils.h"
#include "foundation/extensions/extensions.h"
#include "resources/background/background_res_manager.h"
#include "resources/downloads/web_request_download.h"
#include "resources/store/bundle_store.h"

namespace YUVEX {
namespace {

using Task = BackgroundDownloadTask;

/// Where whole trees wait for the next start, and where one is unpacked until it is whole.
constexpr const char* HOLDING_FOLDER = "unzipped";
constexpr const char* UNPACKING_FOLDER = "unzipping";

Path InRoot(std::string_view name) {
    return BackgroundResManager::BG_RES_ROOT() + std::string(name);
}

std::string NowText() {
    return Extensions::GetYuvexDateString(wallclock::ToLocal(wallclock::Now()));
}

/// Empty when the file cannot be read.
std::string Md5Of(const Path& file) {
    try {
        return CryptUtils::Md5FromFile(file);
    } catch (const std::runtime_error&) {
        return "";
    }
}

}  // namespace

void Task::Describe(Type<Task>& type) {
    type.Field("url", &Task::url)
        .Field("md5", &Task::md5)
        .Field("luaCmd", &Task::luaCmd)
        .Field("fileName", &Task::fileName)
        .Field("downloadedTime", &Task::downloadedTime)
        .Field("deployedTime", &Task::deployedTime)
        .Field("_state", &Task::_state);
}

Task::BackgroundDownloadTask(std::string_view address)
    : url(address.substr(0, address.rfind('/') + 1)), fileName(address.substr(url.size())) {}

bool Task::HasSafeFileName() const {
    return files::IsSafeRelative(fileName) && !text::Contains(fileName, "/") && fileName != HOLDING_FOLDER &&
           fileName != UNPACKING_FOLDER && FileFullName() != BackgroundResManager::TASK_INFO_FILE();
}

std::string Task::FileFullName() const {
    return InRoot(fileName);
}

void Task::SetState(TaskState next) {
    logs::Info("{} -> {}", NameOf(_state), NameOf(next));
    _state = next;
}

Routine Task::Run(TaskState stopAt, bool skipError) {
    while (_state != stopAt) {
        if (skipError && isErrorExist) co_return;
        const TaskState before = _state;
        switch (_state) {
            case TaskState::ToBeDownloaded: co_await Download(); break;
            case TaskState::ToBeUncompressed: Uncompress(); break;
            case TaskState::ToBeCopied: CopyToDest(); break;
            case TaskState::ToBeExecuted: ExecuteCommand(); break;
            default: co_return;
        }
        if (const auto* queue = BackgroundResManager::Instance()) queue->Save();
        // Only a failed download is not marked as an error.
        const bool triesAgain = _state <= before && !(skipError && isErrorExist);
        co_await Seconds(triesAgain ? BackgroundResManager::PAUSE_SECONDS : 0);
    }
    co_await NextFrame();
}

Routine Task::Download() {
    const auto download = WebRequestDownload::Create(url);
    Routine fetch = download->StartYield(BackgroundResManager::BG_RES_ROOT(), fileName);
    co_await fetch;
    if (download->errorCode() != WebRequestDownload::ErrorCodeEnum::None) co_return;
    md5 = Md5Of(FileFullName());
    downloadedTime = NowText();
    SetState(TaskState::ToBeUncompressed);
}

void Task::Uncompress() {
    const Path unpacking = InRoot(UNPACKING_FOLDER);
    store::Delete(unpacking);
    try {
        ZipHelper::UnzipFile(FileFullName(), unpacking);
        create_directories(InRoot(HOLDING_FOLDER));
        Extensions::MoveDirectory(unpacking, InRoot(HOLDING_FOLDER));
        SetState(TaskState::ToBeCopied);
    } catch (const std::runtime_error&) {
        store::Delete(unpacking);
        CheckFileStateRight();
        isErrorExist = true;
    }
}

bool Task::CheckFileStateRight() {
    if (!md5.empty() && Md5Of(FileFullName()) == md5) return true;
    SetState(TaskState::ToBeDownloaded);
    store::Delete(FileFullName());
    return false;
}

void Task::CopyToDest() {
    try {
        if (exists(InRoot(HOLDING_FOLDER))) {
            Extensions::MoveDirectory(InRoot(HOLDING_FOLDER), store::PATH());
            SetState(TaskState::ToBeExecuted);
            deployedTime = NowText();
        } else {
            SetState(TaskState::ToBeUncompressed);
            isErrorExist = true;
        }
    } catch (const std::system_error& error) {
        logs::Error("{}", error.what());
        isErrorExist = true;
    }
    store::Delete(FileFullName());
}

void Task::ExecuteCommand() {
    if (luaCmd.empty() || BackgroundResManager::Execute(luaCmd)) {
        SetState(TaskState::Finished);
    } else {
        isErrorExist = true;
    }
}

}  // namespace YUVEX
