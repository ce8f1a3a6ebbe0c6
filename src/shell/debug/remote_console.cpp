#include "shell/debug/remote_console.h"

#include <httplib.h>

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/logs.h"
#include "engine/core/names.h"

namespace remote_console {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t KEPT_LINES = 2000;

/// Only what lets a port be taken again right after a close. The library's own options would also let another
/// socket of the same user listen on the port beside this one, and the kernel would then share the callers out.
void ListenAlone(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

class Console : public Object {
public:
    Console(int wantedPort, bool forwardLog) {
        if (forwardLog) logs::Written().Add(*this, [this](const LogEntry& entry) { Keep(entry); });
        server.new_task_queue = [] { return new httplib::ThreadPool(2); };
        // So that stopping never waits for a browser's idle connection.
        server.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
        // The port is this console's alone: a port that another program listens on is not shared with it, so a
        // second copy of the game cannot answer in the first one's place.
        server.set_socket_options(ListenAlone);
        server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(Lines(), "text/plain; charset=utf-8");
        });
        if (wantedPort == 0) {
            port = std::max(server.bind_to_any_port(LOOPBACK), 0);
        } else if (server.bind_to_port(LOOPBACK, wantedPort)) {
            port = wantedPort;
        }
        if (port == 0) return;
        listener = std::jthread([this] { server.listen_after_bind(); });
        // A server that is not running yet would miss its stop.
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Console() override { server.stop(); }

    int port = 0;

private:
    void Keep(const LogEntry& entry) {
        const std::lock_guard lock(mutex);
        lines.push_back(fmt::format("{}: {}\n", NameOf(entry.level), entry.text));
        if (lines.size() > KEPT_LINES) lines.pop_front();
    }

    std::string Lines() {
        const std::lock_guard lock(mutex);
        std::string all;
        for (const std::string& line : lines) all += line;
        return all;
    }

    std::mutex mutex;
    std::deque<std::string> lines;
    httplib::Server server;
    std::jthread listener;
};

std::optional<Console>& Running() {
    static std::optional<Console> console;
    return console;
}

}  // namespace

int Start(int port, bool forwardLog) {
    const int bound = Running().emplace(port, forwardLog).port;
    if (bound == 0) {
        logs::Warning("The remote console cannot listen on port {}", port);
    } else {
        logs::Info("The remote console is at http://{}:{}/", LOOPBACK, bound);
    }
    return bound;
}

void Stop() {
    Running().reset();
}

}  // namespace remote_console
