/*
 * Runs an httplib server on a thread of its own, with one handler for every path. The handler
 * turns the library's request into a Request, State::Answer records it and picks the reply, and
 * SendBody writes it whole, cut short or in chunks. The test and the server's threads share the
 * routes and the recorded requests under a mutex. Handlers also sleep on two atomic flags, which
 * the destructor has to release before it can join the thread.
 */
#include "support/test_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "engine/core/text.h"

namespace {

// The function to free with is part of the type: the constant converts to the function pointer
// when the deleter is called, so no pointer is stored.
template <class T, auto FREE>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(FREE), FREE>>;

std::unique_ptr<httplib::Server> SelfSignedServer() {
    constexpr long VALID_SECONDS = 3600;
    const Owned<EVP_PKEY, &EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, &X509_free> certificate(X509_new());
    if (!key || !certificate) throw std::runtime_error("cannot make a certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), VALID_SECONDS);
    X509_set_pubkey(certificate.get(), key.get());
    // This name belongs to the certificate, so adding to it edits the certificate in place and it
    // is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const auto* host = reinterpret_cast<const unsigned char*>("127.0.0.1");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // Issuer and subject being the same is what makes it self-signed. The signature covers all the
    // fields, so it comes last.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server keeps references of its own.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void ListenAlone(socket_t socket) {
    const int yes = 1;
    // On Linux this alone lets a port with lingering old connections be bound again, but still
    // refuses a second listener.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct TestServer::State {
    explicit State(Security security)
        : server(security == Security::SelfSigned ? SelfSignedServer() : std::make_unique<httplib::Server>()),
          scheme(security == Security::SelfSigned ? "https" : "http") {}

    // Must stay above `port`, whose initialiser binds through it, as members are built in the
    // order of declaration.
    std::unique_ptr<httplib::Server> server;
    const std::string scheme;
    // The library's default options would let a program that asks for this port by number listen beside the server,
    // and then take a share of its requests.
    int port = server->set_socket_options(ListenAlone).bind_to_any_port("127.0.0.1");
    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> routes;
    std::vector<Request> requests;
    std::atomic<bool> closing = false;
    std::atomic<bool> held = false;
    std::jthread thread;

    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so a test can see a request that is still held.
        requests.push_back(request);
        // Copied under the lock, so the route may be replaced while the answer runs. An unknown
        // path yields an empty function, which becomes the 404.
        const auto answer = routes[request.path];
        // Unlocked before the wait, or one held request would block all others and Requests() as
        // well.
        lock.unlock();
        held.wait(true);
        return answer ? answer(request) : Reply{404};
    }

    void SendBody(const Reply& reply, httplib::Response& out) {
        // The library calls this after the handler has returned, so it keeps its own copy of the
        // reply.
        const auto send = [this, reply](size_t offset, httplib::DataSink& sink) {
            const std::string_view rest = std::string_view(reply.body).substr(offset, reply.cutAfter);
            sink.write(rest.data(), rest.size());
            if (reply.stalls) closing.wait(false);
            // False breaks the connection off. With a body of 10 bytes and a cut after 4, the
            // client is promised 10 and gets 4.
            if (reply.cutAfter != std::string::npos) return false;
            // Ends the chunked body; without it the library would go on asking for more.
            if (!reply.tellsLength) sink.done();
            return true;
        };
        const std::string type = "application/octet-stream";
        if (!reply.tellsLength) {
            out.set_chunked_content_provider(type, send);
        } else if (reply.cutAfter != std::string::npos) {
            const auto sendSpan = [send](size_t offset, size_t, httplib::DataSink& sink) { return send(offset, sink); };
            out.set_content_provider(reply.body.size(), type, sendSpan);
        } else {
            // With the body handed over whole, the library can set the length and serve ranges
            // itself.
            out.body = reply.body;
        }
    }
};

TestServer::TestServer(Security security) : state(std::make_unique<State>(security)) {
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, {}, in.body};
        // Lower case lets routes look a header up whatever the client's spelling; of a repeated
        // header the last value stays.
        for (const auto& [name, value] : in.headers) request.headers[text::Lower(name)] = value;
        const Reply reply = state->Answer(request);
        out.status = reply.status;
        state->SendBody(reply, out);
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    };
    state->server->Get(".*", handle).Post(".*", handle);
    // A kept connection holds one of the few threads of the server until it times out, and clients here make new ones.
    state->server->set_keep_alive_max_count(1);
    state->thread = std::jthread([this] { state->server->listen_after_bind(); });
    while (!state->server->is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // Stalled and held handlers are woken first, since the server's thread cannot end while one
    // sleeps. The flag changes before the notice, because a woken waiter looks at its value again.
    // The join comes before `state` goes, as the thread reaches the server through it.
    state->closing = true;
    state->closing.notify_all();
    Release();
    state->server->stop();
    state->thread.join();
}

void TestServer::SetRoute(const std::string& path, std::function<Reply(const Request&)> answer) {
    const std::lock_guard lock(state->mutex);
    state->routes[path] = std::move(answer);
}

void TestServer::Route(const std::string& path, const Reply& reply) {
    Route(path, [reply](const Request&) { return reply; });
}

void TestServer::Serve(const std::string& path, Reply file, const std::string& modified) {
    file.headers["Last-Modified"] = modified;
    // Taken by value, because looking a header up with [] may add an empty entry. Dates are
    // compared as text, so any other date, even a later one, gets the file.
    Route(path, [=](Request request) {
        if (request.headers["if-modified-since"] == modified) return Reply{304};
        // The library cuts the range out of the body.
        Reply reply = file;
        if (request.headers.contains("range")) reply.status = 206;
        return reply;
    });
}

void TestServer::Stall(const std::string& path) {
    Route(path, [this](const Request&) {
        // Sleeps until the destructor; the empty reply then only lets the thread finish.
        state->closing.wait(false);
        return Reply();
    });
}

void TestServer::Hold() {
    state->held = true;
}

void TestServer::Release() {
    state->held = false;
    state->held.notify_all();
}

std::string TestServer::Url(const std::string& path) const {
    return state->scheme + "://127.0.0.1:" + std::to_string(state->port) + path;
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    // Returns a copy, as the server's threads may add to the list at any time.
    return state->requests;
}
