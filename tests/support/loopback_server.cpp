/*
 * Runs an httplib server on a thread of its own, which records each GET or POST and then looks for
 * a handler under the request's exact target. The constructor binds the port, starts the thread
 * and waits until the server runs; the destructor stops the server before it joins the thread. The
 * test's thread and the server's share the handlers and the recorded requests, both guarded by the
 * mutex in `State`.
 */
#include "support/loopback_server.h"

#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/x509.h>

#include "engine/text/strings.h"

namespace crystalhold {
namespace {

// Repeated headers keep an entry each, while of several form fields with one name the last
// replaces the others.
ReceivedRequest Record(const httplib::Request& request) {
    ReceivedRequest received{.method = request.method, .target = request.target, .body = request.body};
    for (const auto& [name, value] : request.headers) received.headers.push_back({name, value});
    for (const auto& [name, file] : request.files) {
        received.form[name] = {name, file.content, file.filename, file.content_type};
    }
    return received;
}

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509* fields = certificate.get();
    X509_set_version(fields, X509_VERSION_3);
    // In seconds from now: the certificate is valid from an hour ago until an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(fields), -3600);
    X509_gmtime_adj(X509_getm_notAfter(fields), 3600);
    X509_NAME* name = X509_get_subject_name(fields);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same, and the key signs its own certificate. The signature covers
    // the fields, so it comes after they are all set.
    X509_set_issuer_name(fields, name);
    X509_set_pubkey(fields, key.get());
    X509_sign(fields, key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(fields, key.get());
}

}  // namespace

std::optional<std::string> ReceivedRequest::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (EqualsIgnoringCase(header.name, name)) return header.value;
    }
    return std::nullopt;
}

struct LoopbackServer::State {
    // The lock is held while the handler runs, so a handler must not call `On` or `requests`,
    // which would wait for the same mutex.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        const ReceivedRequest& received = requests.emplace_back(Record(request));
        // The query is part of the key: an answer for "/a" does not serve "/a?x=1".
        const auto handler = handlers.find(received.target);
        const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(received);
        response.status = reply.status;
        response.body = reply.body;
        for (const auto& [name, value] : reply.headers) response.set_header(name.c_str(), value);
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<ReceivedRequest> requests;
};

LoopbackServer::LoopbackServer(Security security) : _state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    const bool isSecure = security == Security::SelfSigned;
    _state->server = isSecure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *_state->server;
    const auto answer = std::bind_front(&State::Answer, _state.get());
    server.Get(".*", answer).Post(".*", answer);
    server.new_task_queue = [] { return new httplib::ThreadPool(1); };
    // The single worker would otherwise stay with a kept-alive connection while the next client
    // waits.
    server.set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("No loopback port is free");
    _url = (isSecure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not yet running would ignore `stop`.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    _state->server->stop();
    _state->thread.join();
}

void LoopbackServer::On(const std::string& target, Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handlers[target] = std::move(handler);
}

void LoopbackServer::On(const std::string& target, std::string body, int status) {
    On(target, [reply = Reply{status, std::move(body)}](const ReceivedRequest&) { return reply; });
}

// Hands out a copy made under the lock, so the caller can read it while more requests arrive.
std::vector<ReceivedRequest> LoopbackServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

ReceivedRequest LoopbackServer::lastRequest() const {
    const std::vector<ReceivedRequest> all = requests();
    // With no requests, `size() - 1` wraps round to the largest index and `at` throws
    // `std::out_of_range`.
    return all.at(all.size() - 1);
}

}  // namespace crystalhold
