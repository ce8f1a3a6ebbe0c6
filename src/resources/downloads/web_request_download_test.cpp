/*
 * Fetches one file into the data folder at a limited speed, logging each chunk, any error and the
 * end. The two log functions are the download's callbacks, while Fetch waits for it.
 */
#include "resources/downloads/web_request_download_test.h"

#include "foundation/settings/setting_reader.h"
#include "resources/downloads/web_request_download.h"

namespace {

constexpr int KB_PER_SECOND = 200;

void LogProgress(WebRequestDownload&, int64_t bytes, float speed, float progress) {
    logs::Info("---->{}   {}KB/S  {}%", bytes, speed, progress * 100);
}

void LogError(WebRequestDownload& download) {
    logs::Error("{}", NameOf(download.errorCode()));
}

}  // namespace

Routine WebRequestDownloadTest::Fetch() {
    const std::string server = SettingReader::AssetObject()->DownloadTestServer;
    if (server.empty()) co_return;
    const auto download = WebRequestDownload::Create(server);
    Routine fetch = download->StartYield(folders::Data(), "p001main", 0, LogProgress, LogError, KB_PER_SECOND);
    co_await fetch;
    // Reached after a failure too, since the routine waits for the end and not for success.
    logs::Error("----Finished");
}
