#pragma once

#include "foundation/settings/setting_reader.h"
#include "host/register.h"
#include "promotion/promote_manager.h"
#include "promotion/register.h"
#include "shell/shell_test.h"
#include "support/test_server.h"

/// The promotion client of a game whose host names its channel, bundle, version and device, with the promotion and
/// report servers on a loopback server when a test asks for them.
class PromotionTest : public ShellTest {
protected:
    static constexpr const char* BUNDLE = "org.example.pony";
    static constexpr const char* DEVICE = "device-1";

    PromotionTest() {
        RegisterHost();
        RegisterPromotion();
        host::SetAnswer(QVUtils::ACTION_RETSTR_GET_YUVEX_CHANNEL_NAME, "google");
        host::SetAnswer(QVUtils::ACTION_RETSTR_GET_ANDROID_PACKAGENAME, BUNDLE);
        host::SetAnswer(QVUtils::ACTION_RETSTR_GET_THISAPP_VERSION_NAME, "1.2.0");
        host::SetAnswer(QVUtils::ACTION_RETSTR_GET_IDFA_ORIGINAL, DEVICE);
    }

    void UseServer(const TestServer& server) {
        SettingReader::AssetObject()->PromotionServer = server.Url();
        SettingReader::AssetObject()->ReportServer = server.Url();
    }

    static MoreGame::PromoteManager& Client() { return *MoreGame::PromoteManager::Instance(); }

    /// How many requests the server has had for that path.
    static size_t Count(const TestServer& server, const std::string& path) {
        return std::ranges::count(server.Requests(), path, &TestServer::Request::path);
    }
};
