#include "foundation/net/http_manager.h"

#include "engine/core/logs.h"
#include "engine/net/http_fetch.h"

namespace YUVEX {
namespace {

using State = HttpSession::SessionState;

constexpr const char* NO_CONVERTER = "请在HttpManager中配置一个数据转化器";

}  // namespace

void HttpManager::POST(std::shared_ptr<HttpSendPackage> package, HttpSession::OnSuccess onSuccess,
                       HttpSession::OnFailure onFailure) {
    if (!HttpManagerInstance) HttpManagerInstance = Node::Create("").Add<HttpManager>();
    if (HttpResponser && HttpResponser->OnNotifyBeforePost(*package) == HttpResponseResult::BREAK) return;
    HttpSessions.push_back(
        std::make_shared<HttpSession>(HttpSession{std::move(onSuccess), std::move(onFailure), package}));
}

void HttpManager::KillSession(std::string_view netMsg) {
    for (const auto& session : HttpSessions) session->IsKilled |= session->SendPackage->MessageAPI() == netMsg;
}

void HttpManager::KillAllSession() {
    for (const auto& session : HttpSessions) session->IsKilled = true;
}

void HttpManager::OnCreate() {
    Owner().name = "_yuvex_http_request";
    Owner().KeepAcrossScenes();
    Owner().Send("OnNotifyInitialize");
}

void HttpManager::OnFrame() {
    std::erase_if(HttpSessions, [](auto& session) { return session->IsKilled && session->State != State::Processing; });
    if (!HttpSessions.empty() && HttpSessions.front()->State == State::Wait) StartRoutine(Run(HttpSessions.front()));
}

Routine HttpManager::Run(std::shared_ptr<HttpSession> session) {
    session->State = State::Processing;
    co_await NextPhysicsStep();
    if (!DataConvertor) logs::Error("{}", NO_CONVERTER);
    try {
        if (!session->IsKilled) co_await Exchange(session);
    } catch (const std::exception& error) {
        Fail(*session, error.what());
    }
    session->IsKilled = true;
    session->State = State::Completed;
}

Routine HttpManager::Exchange(std::shared_ptr<HttpSession> session) {
    const std::shared_ptr<IHttpDataConvertor> converter = DataConvertor;
    if (!converter) co_return Fail(*session, NO_CONVERTER);

    const HttpSendPackage& package = *session->SendPackage;
    HttpRequest request{HTTP_HOST_IP + package.MessageAPI(), converter->ConvertSendNetDataToBytes(package, HTTPHeader)};
    request.headers = HTTPHeader;
    HttpFetch fetch(std::move(request));
    co_await fetch;

    const HttpResponse& response = fetch.Response();
    if (session->IsKilled) co_return;
    if (!response.Succeeded()) co_return Fail(*session, response.error);
    Succeed(*session, converter->FillRevNetData(package.RelevantRevPackage(), response.body, response.headers));
}

void HttpManager::Succeed(HttpSession& session, std::shared_ptr<HttpRevPackage> reply) {
    Guarded([&] {
        if (HttpResponser && HttpResponser->OnNotifyResponseSucceed(session) == HttpResponseResult::BREAK) return;
        if (session.OnResponseSuccessed) session.OnResponseSuccessed(reply);
    });
}

void HttpManager::Fail(HttpSession& session, const std::string& error) {
    Guarded([&] {
        const bool swallowed = HttpResponser && HttpResponser->OnNotifyResponseFailed(error, *session.SendPackage) ==
                                                    HttpResponseResult::BREAK;
        if (!swallowed && session.OnResponseFailed) session.OnResponseFailed(error);
    });
}

}  // namespace YUVEX
