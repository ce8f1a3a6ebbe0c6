#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace YUVEX {

/// One TCP connection over IPv4, served by a thread of its own. Its callbacks come on that thread, with the session's
/// id first, and may use or destroy the socket.
class ProtoSocket {
public:
    struct Callbacks {
        std::function<void(int, bool success)> OnConnectResult;
        /// At most once; nothing is sent or read after it.
        std::function<void(int, const std::string& error)> OnBrokenResult;
        std::function<void(int, const std::string& bytes)> OnReadResult;
        /// When a whole pack has gone, with the bytes of its last step.
        std::function<void(int, int byteCount)> OnSendResult;
    };

    ProtoSocket(int sessionId, Callbacks callbacks);
    ~ProtoSocket() { Disconnect(); }
    ProtoSocket(const ProtoSocket&) = delete;

    /// `ip` is a literal such as "127.0.0.1". A socket connects once, and receives from then on.
    void Connect(const std::string& ip, int port);
    /// Sends the first `size` bytes, after those of earlier calls. Any thread may call this.
    void Send(std::string_view pack, size_t size);
    /// No callback comes once this has returned.
    void Disconnect();

private:
    class Link;

    std::shared_ptr<Link> link;
    std::thread worker;
};

}  // namespace YUVEX
