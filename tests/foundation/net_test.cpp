/*
 * Checks the HTTP queue and the raw socket connector against a local server. The queue tests post
 * packages through a convertor and a responser installed on the manager, then run frames until the
 * callbacks have filled a list of outcomes; order and absence matter there as much as content. The
 * socket test uses a caller that writes each event into one string, so a single comparison shows
 * what happened, in which order and how often.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/net/connector.h"
#include "foundation/net/http_manager.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace {

using namespace YUVEX;
using testing::ElementsAre;
using testing::HasSubstr;

struct Answer : HttpRevPackage {
    int number = 0;
};

struct Question : HttpSendPackage {
    explicit Question(std::string path) : path(std::move(path)) {}
    std::string MessageAPI() const override { return path; }
    // Makes a fresh Answer for each call, which is what allows NumberFormat to cast the package
    // without a check.
    std::shared_ptr<HttpRevPackage> RelevantRevPackage() const override { return std::make_shared<Answer>(); }
    std::string path;
};

struct NumberFormat : IHttpDataConvertor {
    std::string ConvertSendNetDataToBytes(const HttpSendPackage& package, HttpHeaders& headers) override {
        headers["X-Format"] = "number";
        return "ask " + package.MessageAPI();
    }
    std::shared_ptr<HttpRevPackage> FillRevNetData(std::shared_ptr<HttpRevPackage> package, const std::string& body,
                                                   const HttpHeaders&) override {
        // A body that isn't a number, such as "seven", must come out as a failed request and not
        // stop the queue.
        static_cast<Answer&>(*package).number = Answer::To_int(body);
        return package;
    }
};

struct Censor : IHttpResponser {
    // Each hook breaks off for one path of its own and lets the others continue, so a missing
    // outcome points to the hook that held it back.
    static HttpResponseResult StopAt(const char* path, const HttpSendPackage& package) {
        return package.MessageAPI() == path ? HttpResponseResult::BREAK : HttpResponseResult::CONTINUE;
    }
    HttpResponseResult OnNotifyBeforePost(HttpSendPackage& package) override { return StopAt("/vetoed", package); }
    HttpResponseResult OnNotifyResponseSucceed(HttpSession& session) override {
        return StopAt("/swallowed", *session.SendPackage);
    }
    HttpResponseResult OnNotifyResponseFailed(const std::string&, HttpSendPackage& package) override {
        return StopAt("/hushed", package);
    }
};

using HttpQueue = EngineTest;

TEST_F(HttpQueue, RequestsGoInOrderAndNoFailureBlocksTheRest) {
    TestServer server;
    // The paths without a route, such as /hushed and /missing, get an error from the server and so
    // take the failure branch.
    for (const char* path : {"/swallowed", "/throws", "/last"}) server.Route(path, {.body = "7"});
    server.Route("/garbage", {.body = "seven"});
    HttpManager::HTTP_HOST_IP = server.Url();
    HttpManager::DataConvertor = std::make_shared<NumberFormat>();
    HttpManager::HttpResponser = std::make_shared<Censor>();

    std::vector<std::string> outcomes;
    for (const std::string path :
         {"/vetoed", "/killed", "/swallowed", "/hushed", "/missing", "/garbage", "/throws", "/last"}) {
        const auto onSuccess = [&outcomes, path](const std::shared_ptr<HttpRevPackage>& reply) {
            if (path == "/throws") throw std::runtime_error("a faulty callback");
            outcomes.push_back(fmt::format("{} {}", path, static_cast<Answer&>(*reply).number));
        };
        const auto onFailure = [&outcomes, path](const std::string&) { outcomes.push_back(path + " failed"); };
        HttpManager::POST(std::make_shared<Question>(path), onSuccess, onFailure);
    }
    // No frame has been run since the posts, so this request is still waiting and must never reach
    // the server.
    HttpManager::KillSession("/killed");
    // Accounts for the exception that the callback of /throws lets out; the request after it must
    // still be sent.
    expectedExceptions = 1;
    // Three of eight requests leave an outcome: /vetoed and /killed aren't sent, /swallowed and
    // /hushed are silenced by the responser, and /throws fails inside its own callback.
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 3; }));

    EXPECT_THAT(outcomes, ElementsAre("/missing failed", "/garbage failed", "/last 7"));
    // The first request the server saw is the third one posted, which proves that neither /vetoed
    // nor /killed went out.
    EXPECT_EQ(server.Requests().front().body, "ask /swallowed");
    EXPECT_EQ(server.Requests().front().headers.at("x-format"), "number");
}

TEST_F(HttpQueue, TheNextRequestWaitsForTheAnswerToTheOneInFlightThoughThatOneIsKilled) {
    TestServer server;
    // Atomic because the server's handler polls it on another thread while the test sets it.
    std::atomic<bool> answers = false;
    server.Route("/first", [&](auto&) {
        while (!answers) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return TestServer::Reply{.body = "1"};
    });
    server.Route("/second", {.body = "2"});
    HttpManager::HTTP_HOST_IP = server.Url();
    HttpManager::DataConvertor = std::make_shared<NumberFormat>();

    std::vector<std::string> outcomes;
    for (const std::string path : {"/first", "/second"}) {
        const auto onSuccess = [&outcomes, path](const auto&) { outcomes.push_back(path); };
        HttpManager::POST(std::make_shared<Question>(path), onSuccess,
                          [&outcomes](const auto&) { outcomes.push_back("?"); });
    }
    // Waits until the first request has arrived, so that the kill hits one in flight and not one
    // in the queue.
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 1; }));
    HttpManager::KillSession("/first");
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    // Frames go on running for 200 ms, which gives the second request every chance to leave too
    // early.
    RunUntil([&] { return std::chrono::steady_clock::now() > later; });
    EXPECT_EQ(server.Requests().size(), 1u);

    answers = true;
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
    // A late callback of the killed request would turn up in these frames and spoil the exact
    // match.
    RunFrames(5);
    EXPECT_THAT(outcomes, ElementsAre("/second"));
}

/// Sends a message once it is connected, and writes down all that happens.
class Caller : public IMsgReciever {
public:
    explicit Caller(std::string message) : message(std::move(message)) { connector.Initialize(*this); }

    std::string Trace() const {
        // The lock covers the copy, since an event may append to the trace from another thread
        // while the test polls it.
        const std::lock_guard lock(mutex);
        return trace;
    }

private:
    void OnConnected(Connector& from, bool result) override {
        Note(result ? "<connected>" : "<refused>");
        if (result) from.Send(message);
    }
    void OnMsgReaded(Connector&, const std::string& bytes) override { Note(bytes); }
    void OnSended(Connector&, int) override { Note("<sent>"); }
    void OnBroken(Connector&, const std::string& error) override { Note("<" + error + ">"); }

    void Note(const std::string& what) {
        const std::lock_guard lock(mutex);
        trace += what;
    }

    std::string message;
    mutable std::mutex mutex;
    std::string trace;

public:
    // Declared last, so it is built after the message, mutex and trace its callbacks use, and
    // destroyed before them.
    Connector connector;
};

/// A loopback port that is bound and never listens: a connection to it is refused, and while this lives no other
/// program can start listening on it, as one could on the port of a server that has just closed.
struct ClosedPort {
    // The port is left at 0, so the system picks a free one; getsockname then reads back which.
    ClosedPort() {
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot bind a loopback port");
        }
        port = ntohs(address.sin_port);
    }
    ~ClosedPort() { close(socket); }
    // A copy would close the same descriptor a second time.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    // Opened before the constructor's body runs, which checks it for failure. The leading :: is
    // needed because the member hides the function of the same name.
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

using Socket = EngineTest;

TEST_F(Socket, SendsALargePackWholeReadsTheReplyAndReportsTheEndOnce) {
    auto server = std::make_unique<TestServer>();
    server->Route("/size",
                  [](auto& request) { return TestServer::Reply{.body = std::to_string(request.body.size())}; });
    const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    // The body is too large to leave in one write, and the server answers with the size it
    // received, so 9000000 in the reply proves that nothing was lost. "Connection: close" makes
    // the server end the connection, which triggers the event awaited below.
    Caller caller("POST /size HTTP/1.1\r\nConnection: close\r\nContent-Length: 9000000\r\n\r\n" +
                  std::string(9'000'000, 'x'));  // NOLINT(bugprone-string-constructor): the size is the point
    const auto hears = [&](const char* what) { return RunUntil([&] { return caller.Trace().ends_with(what); }); };

    // Sending without a connection only logs an error; as the trace later starts with <connected>,
    // no event was raised for it.
    caller.connector.Send("too early");
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("[Socket] 无法发送数据")));
    caller.connector.Connect("127.0.0.1", port);
    // The orderly end of a connection arrives through the same event as an error, with Success as
    // its text.
    ASSERT_TRUE(hears("\r\n9000000<[Socket]  [SessionID:1] ---- OnReceived Error : Success>")) << caller.Trace();
    EXPECT_TRUE(caller.Trace().starts_with("<connected><sent>HTTP/1.1 200"));

    server.reset();
    const ClosedPort closed;
    caller.connector.Connect("127.0.0.1", closed.port);
    // The new session's message follows directly on the first one's "Success>", so the end was
    // reported once. The id rises with each call to Connect, failed ones included.
    EXPECT_TRUE(hears("Success><[Socket]  [SessionID:2] ---- OnConnected Error : Connection refused><refused>"));
    // A host name that isn't a numeric address fails in the connecting call itself, hence a
    // different text from the refused connection.
    caller.connector.Connect("nowhere", closed.port);
    EXPECT_TRUE(hears("[SessionID:3] ---- ConnectAsync Error : Invalid argument>"));
}

}  // namespace
