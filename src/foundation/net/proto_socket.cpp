#include "foundation/net/proto_socket.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <system_error>

#include "engine/core/guard.h"

namespace YUVEX {

/// What the socket and its thread share; whichever of them lasts longer closes it.
class ProtoSocket::Link {
public:
    Link(int sessionId, Callbacks callbacks) : mSessionId(sessionId), callbacks(std::move(callbacks)) {}
    ~Link() {
        close(handle);
        close(doorbell);
    }

    void Serve(const std::string& ip, int port) {
        if (!Open(ip, port)) return;
        while (!closed) {
            const int ready = Await(HasPacks() ? POLLIN | POLLOUT : POLLIN);
            if (ready & ~POLLOUT) Receive();
            if (ready & POLLOUT && !closed) SendSome();
        }
    }

    void Queue(std::string pack) {
        const std::lock_guard lock(mutex);
        if (!closed) packs.push_back(std::move(pack));
        eventfd_write(doorbell, 1);
    }

    void Close() {
        closed = true;
        shutdown(handle, SHUT_RDWR);
        eventfd_write(doorbell, 1);
    }

private:
    static constexpr size_t RECEIVE_BYTES = 65536;

    bool Open(const std::string& ip, int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        const bool isAddress = inet_pton(AF_INET, ip.c_str(), &address.sin_addr) == 1 && port > 0 && port <= UINT16_MAX;
        if (!isAddress || handle < 0 || doorbell < 0) {
            DoError("ConnectAsync", isAddress ? EMFILE : EINVAL);
            return false;
        }
        int error = connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
        while (error == EINPROGRESS && !closed) {
            socklen_t length = sizeof error;
            if (Await(POLLOUT)) getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length);
        }
        if (error != 0) Tell(callbacks.OnBrokenResult, Describe("OnConnected", error));
        Tell(callbacks.OnConnectResult, error == 0);
        if (error != 0) Close();
        return error == 0;
    }

    /// Sleeps until the socket is ready for one of the events, and answers which, or until the doorbell rings.
    int Await(short events) const {
        pollfd watched[] = {{handle, events}, {doorbell, POLLIN}};
        poll(watched, std::size(watched), -1);
        eventfd_t rings;
        eventfd_read(doorbell, &rings);
        return watched[0].revents;
    }

    bool HasPacks() {
        const std::lock_guard lock(mutex);
        return !packs.empty();
    }

    void Receive() {
        const ssize_t count = recv(handle, mRecvBuffer.data(), mRecvBuffer.size(), 0);
        if (count > 0) return Tell(callbacks.OnReadResult, mRecvBuffer.substr(0, count));
        if (count == 0 || errno != EAGAIN) DoError("OnReceived", count == 0 ? 0 : errno);
    }

    void SendSome() {
        std::unique_lock lock(mutex);
        const std::string_view rest = std::string_view(packs.front()).substr(sentOfPack);
        const ssize_t count = send(handle, rest.data(), rest.size(), MSG_NOSIGNAL);
        const int error = count < 0 ? errno : 0;
        const bool isWhole = count == std::ssize(rest);
        sentOfPack = isWhole ? 0 : sentOfPack + std::max<ssize_t>(count, 0);
        if (isWhole) packs.pop_front();
        lock.unlock();

        if (isWhole) Tell(callbacks.OnSendResult, static_cast<int>(count));
        if (error != 0 && error != EAGAIN) DoError("OnSended", error);
    }

    std::string Describe(const char* step, int error) const {
        return fmt::format("[Socket]  [SessionID:{}] ---- {} Error : {}", mSessionId, step,
                           std::system_category().message(error));
    }

    void DoError(const char* step, int error) {
        Tell(callbacks.OnBrokenResult, Describe(step, error));
        Close();
    }

    template <class Callback, class Argument>
    void Tell(const Callback& callback, const Argument& argument) const {
        if (callback && !closed) Guarded([&] { callback(mSessionId, argument); });
    }

    const int mSessionId;
    const Callbacks callbacks;
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int doorbell = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> closed = false;
    std::string mRecvBuffer = std::string(RECEIVE_BYTES, '\0');

    std::mutex mutex;
    std::deque<std::string> packs;
    size_t sentOfPack = 0;
};

ProtoSocket::ProtoSocket(int sessionId, Callbacks callbacks)
    : link(std::make_shared<Link>(sessionId, std::move(callbacks))) {}

void ProtoSocket::Connect(const std::string& ip, int port) {
    if (!worker.joinable()) worker = std::thread(&Link::Serve, link, ip, port);
}

void ProtoSocket::Send(std::string_view pack, size_t size) {
    link->Queue(std::string(pack.substr(0, size)));
}

void ProtoSocket::Disconnect() {
    link->Close();
    if (worker.get_id() == std::this_thread::get_id()) worker.detach();
    if (worker.joinable()) worker.join();
}

}  // namespace YUVEX
