/*
 * Holds one socket client at a time and passes its events on to the receiver. Each Connect takes a
 * new session number, which the callbacks bring along, so a replaced client cannot change
 * mConnected. The mutex guards client, number and flag, but is free again when the receiver is
 * called, so a handler may use Send without meeting its own lock.
 */
#include "foundation/net/connector.h"

#include "engine/core/logs.h"

namespace YUVEX {

void Connector::Connect(const std::string& ip, int port) {
    const ProtoSocket::Callbacks callbacks{.OnConnectResult = std::bind_front(&Connector::OnConnected, this),
                                           .OnBrokenResult = std::bind_front(&Connector::OnBroken, this),
                                           .OnReadResult = std::bind_front(&Connector::OnReaded, this),
                                           .OnSendResult = std::bind_front(&Connector::OnSended, this)};
    // Closed after the lock is let go, since its thread may be waiting for that.
    std::unique_ptr<ProtoSocket> earlier;
    const std::lock_guard lock(mutex);
    // Send refuses data from here until the new session reports success.
    mConnected = false;
    earlier = std::exchange(mClient, std::make_unique<ProtoSocket>(++mSessionId, callbacks));
    mClient->Connect(ip, port);
}

void Connector::Abandon() {
    // A callback that is still running may connect anew.
    for (std::unique_lock lock(mutex); mClient; lock.lock()) {
        // Takes the client out under the lock. The loop's step locks again before mClient is
        // tested, so a client that came in meanwhile is closed too.
        std::unique_ptr<ProtoSocket> client = std::move(mClient);
        mConnected = false;
        lock.unlock();
        client.reset();
    }
}

void Connector::Send(std::string_view data) {
    std::unique_lock lock(mutex);
    // Sent with the lock held, so that Connect or Abandon cannot take the client away during the
    // call.
    if (mConnected && !data.empty()) return mClient->Send(data, data.size());
    lock.unlock();
    logs::Error("[Socket] 无法发送数据，原因：未成功连接服务器 或 数据包为空！");
}

void Connector::SetConnected(int sessionId, bool connected) {
    const std::lock_guard lock(mutex);
    // The number alone would not do: Abandon leaves it unchanged, and the null client is what
    // keeps a late result from setting the flag.
    if (mClient && sessionId == mSessionId) mConnected = connected;
}

void Connector::OnConnected(int sessionId, bool result) {
    SetConnected(sessionId, result);
    if (_interfaceMsgReciever) _interfaceMsgReciever->OnConnected(*this, result);
}

void Connector::OnReaded(int, const std::string& bytes) {
    if (_interfaceMsgReciever) _interfaceMsgReciever->OnMsgReaded(*this, bytes);
}

void Connector::OnSended(int, int bytesSent) {
    if (_interfaceMsgReciever) _interfaceMsgReciever->OnSended(*this, bytesSent);
}

void Connector::OnBroken(int sessionId, const std::string& error) {
    logs::Error("{}", error);
    SetConnected(sessionId, false);
    if (_interfaceMsgReciever) _interfaceMsgReciever->OnBroken(*this, error);
}

}  // namespace YUVEX
