#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/http.h"

namespace crystalhold {

struct ReceivedRequest {
    std::string method;
    std::string target;  ///< The path and query as they were sent, not decoded.
    std::vector<HttpHeader> headers;
    std::string body;
    std::map<std::string, HttpFormField> form;

    /// The name in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

struct Reply {
    int status = 200;
    std::string body;
    std::vector<HttpHeader> headers;
};

/// A real HTTP server on a free port of 127.0.0.1. It answers on a thread of its own, with 404 where it has no answer.
class LoopbackServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    /// `SelfSigned` speaks https, with a certificate whose only fault is that nobody vouches for it.
    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    /// "http://127.0.0.1:port", or the same with https.
    const std::string& url() const { return _url; }

    /// Replaces the answer to a target. The handler runs on the server's thread.
    void On(const std::string& target, Handler handler);
    void On(const std::string& target, std::string body, int status = 200);

    /// Everything that has arrived so far, in order.
    std::vector<ReceivedRequest> requests() const;
    /// Throws when nothing has arrived.
    ReceivedRequest lastRequest() const;

private:
    struct State;

    std::unique_ptr<State> _state;
    std::string _url;
};

}  // namespace crystalhold
