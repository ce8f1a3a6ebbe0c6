#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port, for as long as the object lives.
class TestServer {
public:
    enum class Security {
        Plain,
        /// HTTPS, with a certificate that the server signed itself and that no client should trust.
        SelfSigned,
    };

    struct Request {
        std::string method;
        std::string path;
        /// Names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Sends only this much of the body, and then closes the connection or, with `stalls`, falls silent.
        size_t cutAfter = std::string::npos;
        bool stalls = false;
        /// Without it the body goes in chunks.
        bool tellsLength = true;
    };

    explicit TestServer(Security security = Security::Plain);
    ~TestServer();

    /// Answers GET and POST for a path, on the server's threads. Other paths get 404.
    template <std::invocable<const Request&> Answer>
    void Route(const std::string& path, Answer answer) {
        SetRoute(path, std::function<Reply(const Request&)>(std::move(answer)));
    }
    void Route(const std::string& path, const Reply& reply);
    /// Serves a file as a web server does: with `modified` as its date, 304 for that date, and ranges.
    void Serve(const std::string& path, Reply file, const std::string& modified = "Tue, 05 Jan 2027 09:00:00 GMT");
    /// Takes requests for a path and never answers them.
    void Stall(const std::string& path);
    /// Takes requests and answers none of them until `Release`, so that a client cannot have a reply before it has
    /// done what it does while it waits.
    void Hold();
    void Release();

    std::string Url(const std::string& path = "") const;
    std::vector<Request> Requests() const;

private:
    void SetRoute(const std::string& path, std::function<Reply(const Request&)> answer);
    struct State;
    std::unique_ptr<State> state;
};
