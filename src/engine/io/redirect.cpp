#include "engine/io/redirect.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/text/strings.h"

namespace crystalhold {
namespace {

/// Say what is sent and what is wanted, and nothing of who sends it.
constexpr std::array describingHeaders{"Accept", "Accept-Language", "Content-Type", "User-Agent"};

using ParsedUrl = std::unique_ptr<CURLU, decltype([](CURLU* url) { curl_url_cleanup(url); })>;

ParsedUrl Parse(const std::string& url) {
    ParsedUrl parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return nullptr;
    return parsed;
}

std::optional<std::string> PartOf(const ParsedUrl& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
    std::string copy(text);
    curl_free(text);
    return copy;
}

bool HasScheme(const ParsedUrl& url, std::string_view scheme) {
    const std::optional<std::string> its = PartOf(url, CURLUPART_SCHEME);
    return its && EqualsIgnoringCase(*its, scheme);
}

bool IsSamePart(const ParsedUrl& a, const ParsedUrl& b, CURLUPart part) {
    const std::optional<std::string> ofA = PartOf(a, part);
    const std::optional<std::string> ofB = PartOf(b, part);
    return ofA && ofB && EqualsIgnoringCase(*ofA, *ofB);
}

/// libcurl gives the zone of a link-local IPv6 address apart from its host, and the same address on another interface
/// may be another machine. Interface names are told apart by letter case; an address without a zone matches only
/// another without one.
bool IsSameHost(const ParsedUrl& a, const ParsedUrl& b) {
    return IsSamePart(a, b, CURLUPART_HOST) && PartOf(a, CURLUPART_ZONEID) == PartOf(b, CURLUPART_ZONEID);
}

/// The same scheme, host name and port, or the upgrade of a plain http address to https on the same host name, on the
/// same port or from http's own port to https's. Another port on the same host may be another program, so an upgrade
/// takes the body and headers only where a server that speaks both schemes would move them.
bool IsSameServer(const ParsedUrl& from, const ParsedUrl& to) {
    if (!IsSameHost(from, to)) return false;
    if (IsSamePart(from, to, CURLUPART_SCHEME)) return IsSamePart(from, to, CURLUPART_PORT);
    if (!HasScheme(from, "http") || !HasScheme(to, "https")) return false;
    return IsSamePart(from, to, CURLUPART_PORT) ||
           (PartOf(from, CURLUPART_PORT) == "80" && PartOf(to, CURLUPART_PORT) == "443");
}

/// The address for an error text, which may be logged: without the login (user, password and options such as a mail
/// server's ";AUTH=" mechanism), a query or a fragment, where a server may put a token.
std::string Shown(const ParsedUrl& url) {
    const ParsedUrl shown(curl_url_dup(url.get()));
    if (!shown) throw std::bad_alloc();
    for (const CURLUPart part :
         {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
        curl_url_set(shown.get(), part, nullptr, 0);
    }
    return PartOf(shown, CURLUPART_URL).value_or("an address");
}

bool MayCarryCredentials(const HttpRequest& request) {
    const bool sendsBody = request.method == HttpMethod::Post && !(request.body.empty() && request.form.empty());
    const auto describes = [](const HttpHeader& header) {
        return std::ranges::any_of(describingHeaders,
                                   [&](const char* name) { return EqualsIgnoringCase(header.name, name); });
    };
    return sendsBody || !std::ranges::all_of(request.headers, describes);
}

}  // namespace

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpRequest Redirected(HttpRequest request, int status, std::string location) {
    const bool becomesGet = status == 301 || status == 302 || status == 303;
    if (request.method == HttpMethod::Post && becomesGet) {
        request.method = HttpMethod::Get;
        request.body.clear();
        request.form.clear();
    }
    request.url = std::move(location);
    return request;
}

std::optional<std::string> FindRedirectRefusal(const HttpRequest& request, const HttpRequest& redirected) {
    const ParsedUrl from = Parse(request.url);
    const ParsedUrl to = Parse(redirected.url);
    if (!from || !to) return "A redirect was not followed, because its address cannot be read";
    const auto refusal = [&](std::string_view reason) {
        return fmt::format("The redirect to {} was not followed, because {}", Shown(to), reason);
    };
    if (!HasScheme(to, "http") && !HasScheme(to, "https")) return refusal("it is neither http nor https");
    if (HasScheme(from, "https") && !HasScheme(to, "https")) return refusal("it leaves https");
    if (!IsSameServer(from, to) && MayCarryCredentials(redirected)) {
        return refusal("it would take the request's body or headers to another server");
    }
    return std::nullopt;
}

}  // namespace crystalhold
