/*
 * Downloads 64 MiB from a forked loopback server, by WebRequestDownload and by curl with and
 * without a sync, and answers median times and peak memory. A 1 MiB download goes first, so that
 * the peak it leaves can be set beside the final one.
 */
#include <fmt/core.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "benchmarks.h"
#include "engine/core/logs.h"
#include "engine/core/workers.h"
#include "resources/downloads/web_request_download.h"

namespace {

constexpr size_t MEBIBYTE = 1 << 20;
constexpr int SMALL_MIB = 1;
constexpr int LARGE_MIB = 64;
constexpr int ROUNDS = 7;

/// Serves "/N" as N mebibytes, from a process of its own so that its memory does not count.
class Server {
public:
    Server() {
        server.Get(R"(/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            // Ignores the offset and length asked for and sends a whole block, which fits because
            // the total is a multiple of it: "/64" is 64 * 1,048,576 = 67,108,864 bytes.
            const auto send = [block = std::string(MEBIBYTE, 'g')](size_t, size_t, httplib::DataSink& sink) {
                return sink.write(block.data(), block.size());
            };
            response.set_content_provider(std::stoul(request.matches[1]) * MEBIBYTE, "application/octet-stream", send);
        });
        // Bound before the fork, so that the parent knows the port and the child inherits the
        // socket.
        url = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        process = fork();
        if (process < 0) throw std::runtime_error("cannot start the server");
        // The child does not get past this line; _exit ends it without running the destructors and
        // exit handlers copied from the parent.
        if (process == 0) _exit(server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    ~Server() {
        kill(process, SIGKILL);
        // Reaps the killed child, which would otherwise stay as a zombie.
        waitpid(process, nullptr, 0);
    }

    std::string url;

private:
    httplib::Server server;
    pid_t process;
};

long PeakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Download(const Server& server, const Path& folder, int mebibytes) {
    const auto download = WebRequestDownload::Create(server.url);
    download->Start(folder, std::to_string(mebibytes));
    while (!download->isDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (download->errorCode() != WebRequestDownload::ErrorCodeEnum::None ||
        file_size(download->fullName()) != mebibytes * MEBIBYTE) {
        throw std::runtime_error("the download failed");
    }
}

void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace

Value BenchDownload() {
    logs::SetEnabled(false);
    const Server server;
    const Path folder = std::filesystem::temp_directory_path() / fmt::format("glimmerhoof-bench-{}", getpid());
    const Path curlFile = folder / "curl";
    const std::string curl =
        fmt::format("curl -sf --noproxy '*' -o '{}' {}{}", curlFile.string(), server.url, LARGE_MIB);

    Download(server, folder, SMALL_MIB);
    const long peakAfterSmall = PeakKib();
    Timings ours, plainCurl, syncedCurl;
    for (int round = 0; round < ROUNDS; ++round) {
        // Each round starts with no earlier file. Our download must come before curl, as it makes
        // the folder again that curl writes into.
        remove_all(folder);
        ours.Measure([&] { Download(server, folder, LARGE_MIB); });
        plainCurl.Measure([&] { Run(curl); });
        remove(curlFile);
        // A download is on the disk when it ends, which curl alone does not see to.
        syncedCurl.Measure([&] { Run(fmt::format("{} && sync -d '{}'", curl, curlFile.string())); });
    }
    // Joined before the folder is removed, so that no worker is still busy there.
    workers::JoinAll();
    remove_all(folder);
    return Value::Map{{"mebibytes", LARGE_MIB},
                      {"downloadMs", ours.MedianMs()},
                      {"curlMs", plainCurl.MedianMs()},
                      {"curlAndSyncMs", syncedCurl.MedianMs()},
                      {"peakKibAfterOneMebibyte", peakAfterSmall},
                      {"peakKib", PeakKib()}};
}
