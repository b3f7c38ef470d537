#pragma once

#include <string>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace crystalhold {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    std::string name;
    std::string value;
};

/// One field of a multipart form. A file name makes it a file part.
struct HttpFormField {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;                  ///< http or https, already percent-encoded.
    std::vector<HttpHeader> headers;  ///< Sent in this order and letter case.
    std::string body;                 ///< Of a POST. It has no content type unless a header gives one.
    std::vector<HttpFormField> form;  ///< Of a POST, in place of `body`.
};

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    /// Why the request failed: it was refused, did not complete, or ended on a status of 300 or more. Empty on success.
    std::string error;

    bool succeeded() const { return error.empty(); }
};

/// Sends a request and advances it a little in every frame, never waiting for the network.
///
/// Certificates are verified. Redirects (301, 302, 303, 307 and 308) are followed unless they would leave https or take
/// the body or the headers to another server (engine/io/redirect.h); a redirect that is not followed fails the request,
/// naming it. Any other 3xx is the answer, and fails the request as any status of 300 or more does. There is no
/// time-out and no second attempt. A failure is reported in the response; only cancellation, which aborts the request,
/// fails the task.
Task<HttpResponse> SendHttpRequest(HttpRequest request, CancellationToken token = {});

}  // namespace crystalhold
