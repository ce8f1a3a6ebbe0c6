#pragma once

#include <deque>

#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "foundation/net/net_packages.h"

namespace YUVEX {

using HttpHeaders = std::map<std::string, std::string>;

/// One queued request.
struct HttpSession {
    enum class SessionState { Wait, Processing, Completed };
    using OnSuccess = std::function<void(std::shared_ptr<HttpRevPackage>)>;
    using OnFailure = std::function<void(const std::string& error)>;

    OnSuccess OnResponseSuccessed;
    OnFailure OnResponseFailed;
    std::shared_ptr<HttpSendPackage> SendPackage;
    bool IsKilled = false;
    SessionState State = SessionState::Wait;
};

enum class HttpResponseResult { BREAK, CONTINUE };

/// Sees each step of every request first, and can stop it there.
class IHttpResponser {
public:
    virtual ~IHttpResponser() = default;
    virtual HttpResponseResult OnNotifyBeforePost(HttpSendPackage& package) = 0;
    virtual HttpResponseResult OnNotifyResponseSucceed(HttpSession& session) = 0;
    virtual HttpResponseResult OnNotifyResponseFailed(const std::string& error, HttpSendPackage& package) = 0;
};

/// The wire format. What it throws becomes the request's error.
class IHttpDataConvertor {
public:
    virtual ~IHttpDataConvertor() = default;
    virtual std::string ConvertSendNetDataToBytes(const HttpSendPackage& package, HttpHeaders& headers) = 0;
    virtual std::shared_ptr<HttpRevPackage> FillRevNetData(std::shared_ptr<HttpRevPackage> package,
                                                           const std::string& body, const HttpHeaders& headers) = 0;
};

/// Sends POST requests one at a time, in the order asked. Nothing is retried.
class HttpManager : public Component {
public:
    static void POST(std::shared_ptr<HttpSendPackage> package, HttpSession::OnSuccess onSuccess,
                     HttpSession::OnFailure onFailure);
    /// A killed request is not sent if it still waits, and calls nothing back.
    static void KillSession(std::string_view netMsg);
    static void KillAllSession();

    static inline HttpHeaders HTTPHeader;
    static inline std::string HTTP_HOST_IP = "http://127.0.0.1";
    static inline std::shared_ptr<IHttpDataConvertor> DataConvertor;
    static inline std::shared_ptr<IHttpResponser> HttpResponser;

private:
    void OnCreate() override;
    void OnFrame() override;

    static Routine Run(std::shared_ptr<HttpSession> session);
    static Routine Exchange(std::shared_ptr<HttpSession> session);
    static void Succeed(HttpSession& session, std::shared_ptr<HttpRevPackage> reply);
    static void Fail(HttpSession& session, const std::string& error);

    static inline Ref<HttpManager> HttpManagerInstance;
    static inline std::deque<std::shared_ptr<HttpSession>> HttpSessions;
};

}  // namespace YUVEX
