#include "support/loopback_server.h"

#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/text/strings.h"

namespace crystalhold {
namespace {

ReceivedRequest Record(const httplib::Request& request) {
    ReceivedRequest received{.method = request.method, .target = request.target, .body = request.body};
    for (const auto& [name, value] : request.headers) received.headers.push_back({name, value});
    for (const auto& [name, file] : request.files) {
        received.form[name] = {name, file.content, file.filename, file.content_type};
    }
    return received;
}

}  // namespace

std::optional<std::string> ReceivedRequest::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (EqualsIgnoringCase(header.name, name)) return header.value;
    }
    return std::nullopt;
}

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        const ReceivedRequest& received = requests.emplace_back(Record(request));
        const auto handler = handlers.find(received.target);
        const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(received);
        response.status = reply.status;
        response.body = reply.body;
        for (const auto& [name, value] : reply.headers) response.set_header(name.c_str(), value);
    }

    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<ReceivedRequest> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = _state->server;
    const auto answer = std::bind_front(&State::Answer, _state.get());
    server.Get(".*", answer).Post(".*", answer);
    server.new_task_queue = [] { return new httplib::ThreadPool(1); };
    server.set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("No loopback port is free");
    _url = "http://127.0.0.1:" + std::to_string(port);
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not yet running would ignore `stop`.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    _state->server.stop();
    _state->thread.join();
}

void LoopbackServer::On(const std::string& target, Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handlers[target] = std::move(handler);
}

void LoopbackServer::On(const std::string& target, std::string body, int status) {
    On(target, [reply = Reply{status, std::move(body)}](const ReceivedRequest&) { return reply; });
}

std::vector<ReceivedRequest> LoopbackServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

ReceivedRequest LoopbackServer::lastRequest() const {
    const std::vector<ReceivedRequest> all = requests();
    return all.at(all.size() - 1);
}

}  // namespace crystalhold
