/*
 * Turns request records into the JSON values that become bodies. The `to_json` overloads are found
 * by argument-dependent lookup, for example from `WriterOf`. Optional members pass through
 * `OrNull`, so an absent one is sent as null and not left out. Keys are assigned in the order of
 * the record's members; changing a key or the order changes the text that gets signed.
 */
#include "backend_client/transport/requests.h"

#include <nlohmann/json.hpp>

namespace Korvane::PelGameV2::WAS {
namespace {

template <class T>
Json OrNull(const std::optional<T>& value) {
    // A default `Json` is null. A text that is present but empty stays "", so the server can tell
    // the two apart.
    return value ? Json(*value) : Json();
}

}  // namespace

void to_json(Json& json, const RequestEmpty& /*request*/) {
    // `WriteBody` starts from a null value, so without this assignment the body would be `null`
    // and not `{}`.
    json = Json::object();
}

void to_json(Json& json, const RequestUserPassword& request) {
    // The first `[]` with a key turns the null value from `WriteBody` into an object, which is why
    // the records with members need no `Json::object()`.
    json["userUuid"] = OrNull(request.userUuid);
    json["password"] = OrNull(request.password);
}

void to_json(Json& json, const RequestPlatformVersion& request) {
    json["platform"] = OrNull(request.platform);
    json["clientVersion"] = OrNull(request.clientVersion);
}

void to_json(Json& json, const RequestUuid& request) {
    json["uuid"] = OrNull(request.uuid);
}

void to_json(Json& json, const RequestAccessToken& request) {
    json["accessToken"] = OrNull(request.accessToken);
}

void to_json(Json& json, const RequestProviderKey& request) {
    json["providerKey"] = OrNull(request.providerKey);
}

void to_json(Json& json, const RequestAccountUuid& request) {
    json["accountUuid"] = OrNull(request.accountUuid);
}

void to_json(Json& json, const RequestNickname& request) {
    json["nickname"] = OrNull(request.nickname);
}

void to_json(Json& json, const RequestErrorLog& request) {
    json["userUuid"] = OrNull(request.userUuid);
    json["accountUuid"] = OrNull(request.accountUuid);
    json["clientVersion"] = OrNull(request.clientVersion);
    json["platform"] = OrNull(request.platform);
    json["stackTrace"] = OrNull(request.stackTrace);
    json["log"] = OrNull(request.log);
}

void to_json(Json& json, const RequestAccountId& request) {
    json["accountId"] = request.accountId;
}

void to_json(Json& json, const RequestSaveData& request) {
    json["accountId"] = request.accountId;
    json["saveToken"] = OrNull(request.saveToken);
    json["saveCount"] = request.saveCount;
    // `json["data"]` inserts a null and passes it by reference, so the caller's writer fills it in
    // place; a writer that does nothing leaves null. The writer must be set, because calling an
    // empty `std::function` throws.
    request.data(json["data"]);
}

void to_json(Json& json, const RequestAccountNickname& request) {
    json["accountId"] = request.accountId;
    json["nickname"] = OrNull(request.nickname);
}

void to_json(Json& json, const RequestInGameMailIds& request) {
    json["accountId"] = request.accountId;
    // No list gives null, while a list without elements gives `[]`.
    json["inGameMailIds"] = OrNull(request.inGameMailIds);
}

void to_json(Json& json, const RequestEmailPassword& request) {
    json["email"] = OrNull(request.email);
    json["password"] = OrNull(request.password);
}

void to_json(Json& json, const RequestAdminFile& request) {
    json["adminKey"] = OrNull(request.adminKey);
    json["version"] = OrNull(request.version);
    json["fileName"] = OrNull(request.fileName);
}

}  // namespace Korvane::PelGameV2::WAS
