#include "engine/io/http.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/wait.h"
#include "engine/io/redirect.h"
#include "engine/text/strings.h"

namespace crystalhold {
namespace {

constexpr int maxRedirects = 32;
// A redirect that is still there at the end led nowhere.
constexpr long firstErrorStatus = 300;
// A round moves up to 64 KiB of an upload; this bounds the time that a large transfer takes from one frame.
constexpr int maxRoundsPerFrame = 16;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

/// libcurl counts its users, so it is set up only while a request runs and costs the game's start nothing.
struct CurlUse {
    CurlUse() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    CurlUse(const CurlUse&) = delete;
    CurlUse& operator=(const CurlUse&) = delete;
    ~CurlUse() { curl_global_cleanup(); }
};

/// A line break would start a header of the sender's choosing, and a zero would cut the text short.
bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Given no scheme, libcurl would guess plain http, and a password would go out in the clear.
bool IsWebAddress(std::string_view url) {
    return EqualsIgnoringCase(url.substr(0, 7), "http://") || EqualsIgnoringCase(url.substr(0, 8), "https://");
}

std::optional<std::string> FindRefusal(const HttpRequest& request) {
    if (!IsWebAddress(request.url)) return "The URL does not begin with http:// or https://";
    if (BreaksLine(request.url)) return "The URL holds a line break";
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name)) return "A header name holds a line break";
        if (BreaksLine(value)) return fmt::format("The value of the header {} holds a line break", name);
    }
    return std::nullopt;
}

/// One request on its way; destroying it aborts the request. It shares no connection with any other, because libcurl
/// sends a request again when a reused connection drops, and a POST must not arrive twice.
class Transfer {
public:
    /// `request` must outlive the transfer.
    explicit Transfer(const HttpRequest& request) {
        if (!_easy || !_multi) throw std::bad_alloc();
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed by SendHttpRequest, which can refuse one before anything goes to its address.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name lookup to end.
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &_response.body);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::NoteHeaderLine);
        Set(CURLOPT_HEADERDATA, &_headersEnded);
        SetHeaders(request);
        if (request.method == HttpMethod::Post) request.form.empty() ? SetBody(request.body) : SetForm(request.form);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    /// Does what can be done without waiting, and gives the response once the request has ended.
    std::optional<HttpResponse> Advance() {
        int running = 1;
        int readySockets = 1;
        for (int round = 0; round < maxRoundsPerFrame && running > 0 && readySockets > 0; ++round) {
            if (const CURLMcode fault = curl_multi_perform(_multi.get(), &running)) {
                return HttpResponse{.error = curl_multi_strerror(fault)};
            }
            curl_multi_wait(_multi.get(), nullptr, 0, 0, &readySockets);
        }
        int queued = 0;
        const CURLMsg* ending = curl_multi_info_read(_multi.get(), &queued);
        if (!ending) return std::nullopt;
        return Finish(ending->data.result);
    }

    /// Where the answer redirects to, as an absolute URL, once the request has ended.
    const std::optional<std::string>& redirect() const { return _redirect; }

private:
    static std::size_t Receive(char* bytes, std::size_t /*size, always 1*/, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    }

    /// libcurl takes a connection that drops amid the headers for a good answer with an empty body.
    static std::size_t NoteHeaderLine(char* bytes, std::size_t /*size, always 1*/, std::size_t count, void* ended) {
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/") || IsBlank(line)) *static_cast<bool*>(ended) = IsBlank(line);
        return count;
    }

    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    // To libcurl, "Name:" means leaving out a header of its own, and "Name;" a header with no value.
    void SetHeaders(const HttpRequest& request) {
        const auto add = [&](const std::string& line) {
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        };
        for (const auto& [name, value] : request.headers) add(IsBlank(value) ? name + ";" : name + ": " + value);
        const auto isContentType = [](const HttpHeader& header) {
            return EqualsIgnoringCase(header.name, "Content-Type");
        };
        if (request.form.empty() && std::ranges::none_of(request.headers, isContentType)) add("Content-Type:");
        add("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void SetBody(const std::string& body) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_POSTFIELDS, body.data());
    }

    void SetForm(const std::vector<HttpFormField>& fields) {
        _form.reset(curl_mime_init(_easy.get()));
        for (const HttpFormField& field : fields) {
            curl_mimepart* part = curl_mime_addpart(_form.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.data.data(), field.data.size());
            if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
            if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, _form.get());
    }

    HttpResponse Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            _response.error = _errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(result);
        } else if (status >= firstErrorStatus) {
            _response.error = fmt::format("HTTP status {}", status);
            const char* location = nullptr;
            curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &location);
            if (location != nullptr && _headersEnded && IsRedirect(_response.status)) _redirect = location;
        } else if (!_headersEnded) {
            _response.error = "The connection closed amid the answer's headers";
        }
        return std::move(_response);
    }

    // Everything that the handles point to is declared before them, and so outlives them.
    CurlUse _use;
    HttpResponse _response;
    std::optional<std::string> _redirect;
    bool _headersEnded = false;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<curl_mime, curl_mime_free> _form;
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
};

}  // namespace

Task<HttpResponse> SendHttpRequest(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancelled();
    for (int redirects = 0;; ++redirects) {
        if (std::optional<std::string> refusal = FindRefusal(request)) {
            co_return HttpResponse{.error = std::move(*refusal)};
        }
        std::optional<HttpResponse> response;
        std::optional<std::string> redirect;
        {
            Transfer transfer(request);
            while (!response) {
                co_await NextFrame(token);
                response = transfer.Advance();
            }
            redirect = transfer.redirect();
        }
        if (!redirect) co_return std::move(*response);
        if (redirects == maxRedirects) {
            response->error = fmt::format("The answers redirected more than {} times in a row", maxRedirects);
            co_return std::move(*response);
        }
        HttpRequest redirected = Redirected(request, response->status, std::move(*redirect));
        if (std::optional<std::string> refusal = FindRedirectRefusal(request, redirected)) {
            response->error = std::move(*refusal);
            co_return std::move(*response);
        }
        request = std::move(redirected);
    }
}

}  // namespace crystalhold
