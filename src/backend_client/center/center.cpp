/*
 * Calls the center's admin endpoints: login, server address lookup, uploads and cache
 * invalidation. Login stores its access token in the current session, and AdminRequest puts that
 * token and the project code on later requests, so a login belongs before them. Requests built
 * here go through Send, which turns an unsuccessful response into a RequestError. KvWasInvalidate
 * differs: it goes to an address given by the caller and takes its credentials from the settings.
 */
#include "backend_client/center/center.h"

#include "backend_client/transport/requests.h"
#include "backend_client/transport/session.h"
#include "backend_client/transport/url_path.h"
#include "engine/core/log.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using crystalhold::HttpFormField;
using crystalhold::HttpHeader;
using crystalhold::HttpMethod;
using crystalhold::HttpRequest;
using crystalhold::Log;

struct ResponseCenterLogin {
    Text accessToken;
};

void from_json(const Json& json, ResponseCenterLogin& response) {
    ReadMember(json, "accessToken", response.accessToken);
}

// Only the chosen address is required, so a project with just a sandbox address works as long as
// isLive is false.
const std::string& GetBaseUrl(bool isLive) {
    const Settings& settings = Session::Current().settings;
    return isLive ? RequireSetting(settings.liveBaseUrl, "liveBaseUrl")
                  : RequireSetting(settings.sandboxBaseUrl, "sandboxBaseUrl");
}

HttpHeader AdminHeader(const std::string& token) {
    return {"AUTHORIZATION", "Bearer " + token};
}

/// A request to `endpoint` followed by the project code, with the token of the last login or else with none.
HttpRequest AdminRequest(HttpMethod method, bool isLive, const char* endpoint) {
    const Session& session = Session::Current();
    const std::string project = PathOf({session.RequireProjectCode()});
    return {.method = method,
            .url = GetBaseUrl(isLive) + endpoint + project,
            .headers = {AdminHeader(session.centerAccessToken)}};
}

// Returns the body of a successful response. Otherwise the error is logged and thrown with its
// status, so callers never see a failed response as a value.
Task<std::string> Send(HttpRequest request) {
    crystalhold::HttpResponse response = co_await Session::Current().Send(std::move(request));
    if (response.succeeded()) co_return std::move(response.body);
    Log::Info(response.error);
    throw RequestError(response.error, response.status);
}

// Logs the whole answer, so it suits only calls whose answer may be read in the log. Login goes
// through Send instead, which keeps the access token out of it.
Task<std::string> SendAndLog(HttpRequest request) {
    std::string answer = co_await Send(std::move(request));
    Log::Info(answer);
    co_return answer;
}

/// With no header at all, not even a content type.
template <class T, class Body>
Task<std::optional<T>> Post(std::string url, const Body& body) {
    return AnswerOf<T>(Send({.method = HttpMethod::Post, .url = std::move(url), .body = WriteBody(WriterOf(body))}));
}

HttpFormField FilePart(const std::string& name, std::string bytes) {
    constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
    // Must be worked out before the bytes are moved below. The signature is 8 bytes long and the
    // size must exceed it, so a file of exactly those 8 bytes counts as plain data and
    // "fileBuffer" is sent as "fileBuffer.dat".
    const bool isPng = bytes.size() > pngSignature.size() && bytes.starts_with(pngSignature);
    return {.name = name,
            .data = std::move(bytes),
            .fileName = name + (isPng ? ".png" : ".dat"),
            .contentType = isPng ? "image/png" : "application/octet-stream"};
}

}  // namespace

Task<Text> KvWAS::Center::Login(bool isLive, Text configEmail, Text password) {
    const ResponseCenterLogin answer = RequireRecord(co_await Post<ResponseCenterLogin>(
        GetBaseUrl(isLive) + "/auth/login", RequestEmailPassword{std::move(configEmail), std::move(password)}));
    // The session is looked up after the wait, so the token goes to the one current by then. A
    // missing token clears the stored one, while the caller still gets the empty optional and can
    // tell the difference.
    Session::Current().centerAccessToken = answer.accessToken.value_or("");
    co_return answer.accessToken;
}

Task<std::optional<ResponseWasBaseUrl>> KvWAS::Center::GetWasBaseUrl(bool isLive, std::string serverCode) {
    HttpRequest request = AdminRequest(HttpMethod::Get, isLive, "/static-data/getWasBaseUrl");
    request.url += PathOf({serverCode});
    co_return ReadAnswer<ResponseWasBaseUrl>(co_await SendAndLog(std::move(request)));
}

Task<bool> KvWAS::Center::UploadStaticData(bool isLive, std::string serverCode, std::string version,
                                           std::string fileName, std::string buffer) {
    // The answer's content is ignored. The file's full name joins its parts with slashes, as in
    // server/staticData/version/file.
    co_await S3Write<ResponseBase>(isLive, serverCode + "/staticData/" + version + "/" + fileName, std::move(buffer));
    co_return true;
}

Task<bool> KvWAS::Center::UploadAssetBundle(bool isLive, std::string serverCode, std::string version,
                                            std::string buildTarget, std::string fileName, std::string buffer) {
    co_await S3Write<ResponseBase>(isLive, serverCode + "/assetBundle/" + version + "/" + buildTarget + "/" + fileName,
                                   std::move(buffer));
    co_return true;
}

Task<bool> KvWAS::Center::S3Invalidate(bool isLive, std::string serverCode, std::string clientVersion,
                                       std::string fileName) {
    HttpRequest request = AdminRequest(HttpMethod::Get, isLive, "/static-data/invalidate");
    request.url += PathOf({serverCode, clientVersion}) + PathOfFile(fileName);
    co_await SendAndLog(std::move(request));
    // True is the only result, because a failed request leaves as an exception.
    co_return true;
}

Task<bool> KvWAS::Center::KvWasInvalidate(std::string wasBaseUrl, Text adminKey, Text version, Text fileName) {
    const Session& session = Session::Current();
    // Called for its check alone: the project code isn't part of this request.
    session.RequireProjectCode();
    co_await Send({.method = HttpMethod::Post,
                   .url = wasBaseUrl + "/staticData/refreshPublicIpAddress",
                   .headers = {AdminHeader(RequireSetting(session.settings.adminToken, "adminToken")),
                               {"Content-Type", "application/json"},
                               {BodyHmac, RequireSetting(session.settings.adminSignature, "adminSignature")}},
                   .body = WriteBody(WriterOf(RequestAdminFile{adminKey, version, fileName}))});
    co_return true;
}

Task<std::string> KvWAS::Center::PostFile(bool isLive, std::string fileFullName, std::string buffer) {
    HttpRequest request = AdminRequest(HttpMethod::Post, isLive, "/s3-write");
    // The bytes go as a file part and the target name as a plain field of the same form.
    request.form.push_back(FilePart("fileBuffer", std::move(buffer)));
    request.form.push_back({.name = "fileFullName", .data = std::move(fileFullName)});
    co_return co_await SendAndLog(std::move(request));
}

Task<std::string> KvWAS::Center::PostInvalidation(bool isLive, std::string serverCode, std::string clientVersion,
                                                  std::optional<std::string> os) {
    HttpRequest request = AdminRequest(HttpMethod::Post, isLive, "/asset-bundle/invalidate");
    // No os and an empty os differ: without one the wildcard follows the client version directly
    // and covers every system, while an empty one is refused before anything is sent.
    if (os && os->empty()) throw BackendError("[BundleInvalidate] OS is Null");
    // The wildcard is added outside PathOf, as a literal end of the path.
    request.url += PathOf({serverCode, clientVersion}) + (os ? PathOf({*os}) : "") + "/*";
    request.body = WriteBody(WriterOf(RequestEmpty{}));
    co_return co_await Send(std::move(request));
}

}  // namespace Korvane::PelGameV2::WAS
