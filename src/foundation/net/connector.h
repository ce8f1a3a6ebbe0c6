#pragma once

#include <mutex>

#include "foundation/net/proto_socket.h"

namespace YUVEX {

class Connector;

/// Is called on the socket's thread, not the main one.
class IMsgReciever {
public:
    virtual void OnConnected(Connector& connector, bool result) = 0;
    virtual void OnMsgReaded(Connector& connector, const std::string& bytes) = 0;
    virtual void OnSended(Connector& connector, int bytesSent) = 0;
    virtual void OnBroken(Connector& connector, const std::string& error) = 0;

protected:
    ~IMsgReciever() = default;
};

/// A TCP client that can connect again and again. Any thread may use it, its receiver's calls included.
class Connector {
public:
    virtual ~Connector() { Abandon(); }

    /// Before the first `Connect`. The receiver must outlive the connector.
    void Initialize(IMsgReciever& receiver) { _interfaceMsgReciever = &receiver; }
    /// Abandons the last connection without a word to the receiver.
    void Connect(const std::string& ip, int port);
    void Send(std::string_view data);

protected:
    virtual void OnConnected(int sessionId, bool result);
    virtual void OnReaded(int sessionId, const std::string& bytes);
    virtual void OnSended(int sessionId, int bytesSent);
    virtual void OnBroken(int sessionId, const std::string& error);

    /// A subclass that overrides the callbacks calls this in its destructor.
    void Abandon();

private:
    void SetConnected(int sessionId, bool connected);

    IMsgReciever* _interfaceMsgReciever = nullptr;
    std::mutex mutex;
    int mSessionId = 0;
    bool mConnected = false;
    std::unique_ptr<ProtoSocket> mClient;
};

}  // namespace YUVEX
