#include "engine/core/folders.h"
#include "engine/core/wallclock.h"
#include "engine/render/camera.h"
#include "shell/native/qv_utils.h"
#include "shell/native/reminders.h"

Vec3 QVUtils::QueryPositionInScreen(const Node& go, const Camera* /*camera*/) {
    const Camera* main = Camera::Main();
    return main ? Vec3(main->WorldToScreen(go.Position()), 0) : Vec3(0);
}

float QVUtils::QueryDistanceInScreen(const Node& start, const Node& end) {
    return glm::distance(QueryPositionInScreen(start), QueryPositionInScreen(end));
}

const QVUtils::Names& QVUtils::QueryAllFilePaths(const Path& rootDir, bool needMeta, const Names& excludeDir) {
    ZQNative::Core::CollectFilePaths(s_filePaths, rootDir, needMeta, excludeDir);
    return s_filePaths;
}

uintmax_t QVUtils::CheckAvailableSpace() {
    std::error_code failure;
    const std::filesystem::space_info space = std::filesystem::space(folders::Data(), failure);
    return failure ? 0 : space.available;
}

std::string QVUtils::getRandomString(std::string_view str) {
    return RandomChoice(str);
}

void QVUtils::AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                          std::string_view day468Msg) {
    for (const Reminder& reminder : CommonReminders(wallclock::Now(), morrowMsg, day357Msg, day468Msg)) {
        AddLocalNotification(reminder.text, reminder.delaySeconds, false, REMINDER_SOUND);
    }
}

void QVUtils::AddLocalNotification(std::string_view notifiText, int64_t waitSecond, bool clearAllNotifi,
                                   std::string_view soundFileName) {
    CallAction_Void(ACTION_VOID_LOCAL_NOTIFI_ADD,
                    LocalNotificationParam(notifiText, waitSecond, clearAllNotifi, soundFileName));
}
