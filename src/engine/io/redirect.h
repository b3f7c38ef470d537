#pragma once

#include <optional>
#include <string>

#include "engine/io/http.h"

// How SendHttpRequest follows a redirect. It follows them itself, so that it can refuse one before anything is sent.

namespace crystalhold {

/// Whether an answer of `status` that gives a Location is a redirect: 301, 302, 303, 307 or 308. The other 3xx (a list
/// of choices, "not modified", a proxy to use) are answers to the request itself.
bool IsRedirect(int status);

/// The request that an answer of `status` sends on to `location`, an absolute URL. As browsers and libcurl have it, a
/// POST answered with 301, 302 or 303 goes on as a GET without a body; any other answer keeps the method and the body.
HttpRequest Redirected(HttpRequest request, int status, std::string location);

/// Why `redirected`, which an answer to `request` asks for, must not be sent, or nothing when it may be.
///
/// A redirect never leaves https, where it would put the request in the clear. Nor does it take a body, or a header
/// that may carry credentials (every header but the few that only describe the request), to another server, which the
/// caller did not choose: another host name (in any letter case) or IPv6 zone, or another port on the same scheme. The
/// one change of scheme that keeps them is an upgrade from http to https on the same host name, on the same port or
/// from 80 to 443.
std::optional<std::string> FindRedirectRefusal(const HttpRequest& request, const HttpRequest& redirected);

}  // namespace crystalhold
