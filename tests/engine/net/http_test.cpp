/*
 * Runs HTTP requests against a server inside the test, both blocking through http::Perform and
 * awaited in a routine. Each test first lays out routes on the server and then checks the reply,
 * the kind of failure or what the server saw. Fetch is the routine for the awaited case and leaves
 * its body in the fixture's "fetched", which stays empty until a reply has come.
 */
#include "engine/net/http_fetch.h"
#include "support/engine_test.h"
#include "support/test_server.h"

using Failure = HttpResponse::Failure;

class Http : public EngineTest {
protected:
    // The path is taken by value because a coroutine outlives the call that starts it, and a
    // reference could point at a string already gone. The HttpFetch lives in the coroutine's
    // frame, so it ends when the routine is dropped.
    Routine Fetch(std::string path) {
        HttpFetch fetch({server.Url(path)});
        co_await fetch;
        fetched = fetch.Response().body;
    }

    TestServer server;
    std::optional<std::string> fetched;
};

TEST_F(Http, PostsABodyWithHeadersAndReadsTheReply) {
    server.Route("/echo", [](const TestServer::Request& request) {
        return TestServer::Reply{201, request.body + request.headers.at("sign"), {{"X-Mood", "happy"}}};
    });
    // The length is given so that the zero byte is part of the body; without it the string would
    // end after "a". The reply adds the "sign" header, which makes four bytes, and its own header
    // is looked up in another case than it was sent.
    const auto response = http::Perform({server.Url("/echo"), std::string("a\0b", 3), {{"sign", "!"}}});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, std::string("a\0b!", 4));
    EXPECT_EQ(response.Header("x-MOOD"), "happy");
}

TEST_F(Http, EachFailureIsToldApart) {
    server.Route("/page", {200, "twelve bytes"});
    server.Route("/moved", {302, "", {{"Location", "/page"}}});
    server.Route("/local", {302, "", {{"Location", "file:///etc/hostname"}}});
    server.Stall("/slow");
    EXPECT_EQ(http::Perform({server.Url("/moved")}).body, "twelve bytes");

    const std::pair<HttpRequest, Failure> cases[] = {
        {{server.Url("/missing")}, Failure::None},
        {{"file:///etc/hostname"}, Failure::BadAddress},
        {{""}, Failure::BadAddress},
        {{server.Url("/local")}, Failure::Network},
        {{.url = server.Url("/moved"), .maxRedirects = 0}, Failure::Network},
        {{.url = server.Url("/page"), .maxBodyBytes = 11}, Failure::Network},
        {{.url = server.Url("/slow"), .timeout = 0.05}, Failure::TimedOut},
    };
    for (const auto& [request, failure] : cases) {
        const auto response = http::Perform(request);
        EXPECT_FALSE(response.Succeeded()) << request.url;
        EXPECT_EQ(response.failure, failure) << request.url;
    }
}

TEST_F(Http, AServerWhoseCertificateIsNotTrustedIsRefused) {
    TestServer untrusted(TestServer::Security::SelfSigned);
    untrusted.Route("/page", {200, "secret"});
    const auto response = http::Perform({untrusted.Url("/page")});
    EXPECT_EQ(response.failure, Failure::Network);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
    // The connection must be dropped before the request is sent, not merely the reply thrown away.
    EXPECT_TRUE(untrusted.Requests().empty());
}

TEST_F(Http, ARoutineAwaitsAFetchAndItsOwnersEndStopsIt) {
    server.Route("/page", {200, "hello"});
    server.Stall("/slow");
    auto& owner = Node::Create("owner").Add<Component>();
    owner.StartRoutine(Fetch("/page"));
    owner.StartRoutine(Fetch("/slow"));
    while (!fetched || server.Requests().size() < 2) RunFrames();
    // The loop has waited for the first body and for both requests to reach the server, so the one
    // fetch still active is the stalled one.
    EXPECT_EQ(fetched, "hello");
    EXPECT_EQ(http::ActiveCount(), 1);

    // Destroying the owner drops its routine and with it the waiting fetch. The count is read
    // after a frame, when the destruction has been carried out.
    owner.Destroy();
    RunFrames();
    EXPECT_EQ(http::ActiveCount(), 0);
}
