/*
 * Plain records for request bodies, each with a `to_json` that writes it. Callers fill them by
 * position, as in `RequestUserPassword{userUuid, password}`. The keys and their order in the body
 * come from the `to_json` functions, so a change to a record has to be made there as well.
 */
#pragma once

#include <optional>
#include <vector>

#include "backend_client/transport/wire.h"

// The bodies of all requests. Members go out under their own names and in this order, which the signature covers.

namespace Korvane::PelGameV2::WAS {

// Has its own `to_json` all the same, so that the body is an empty object.
struct RequestEmpty {};

struct RequestUserPassword {
    Text userUuid;
    Text password;
};

struct RequestPlatformVersion {
    Text platform;
    Text clientVersion;
};

struct RequestUuid {
    Text uuid;
};

struct RequestAccessToken {
    Text accessToken;
};

struct RequestProviderKey {
    Text providerKey;
};

struct RequestAccountUuid {
    Text accountUuid;
};

struct RequestNickname {
    Text nickname;
};

// `ErrorReport` fills this by position from six texts, so swapping two members here would still
// compile but send values under the wrong names.
struct RequestErrorLog {
    Text userUuid;
    Text accountUuid;
    Text clientVersion;
    Text platform;
    Text stackTrace;
    Text log;
};

struct RequestAccountId {
    // An `int` has no absent state, so a caller that sets nothing sends 0 and not null.
    int accountId = 0;
};

struct RequestSaveData {
    int accountId = 0;
    Text saveToken;
    int saveCount = 0;
    // A writer made by `WriterOf` only refers to the caller's value, so that value must live until
    // the body has been written.
    JsonWriter data;
};

struct RequestAccountNickname {
    int accountId = 0;
    Text nickname;
};

struct RequestInGameMailIds {
    int accountId = 0;
    std::optional<std::vector<int>> inGameMailIds;
};

struct RequestEmailPassword {
    Text email;
    Text password;
};

struct RequestAdminFile {
    Text adminKey;
    Text version;
    Text fileName;
};

// These must stay in the records' namespace and be visible to senders: `WriterOf` looks for an
// overload there and otherwise tries `json = value`, which does not compile for a plain record.
void to_json(Json& json, const RequestEmpty& request);
void to_json(Json& json, const RequestUserPassword& request);
void to_json(Json& json, const RequestPlatformVersion& request);
void to_json(Json& json, const RequestUuid& request);
void to_json(Json& json, const RequestAccessToken& request);
void to_json(Json& json, const RequestProviderKey& request);
void to_json(Json& json, const RequestAccountUuid& request);
void to_json(Json& json, const RequestNickname& request);
void to_json(Json& json, const RequestErrorLog& request);
void to_json(Json& json, const RequestAccountId& request);
void to_json(Json& json, const RequestSaveData& request);
void to_json(Json& json, const RequestAccountNickname& request);
void to_json(Json& json, const RequestInGameMailIds& request);
void to_json(Json& json, const RequestEmailPassword& request);
void to_json(Json& json, const RequestAdminFile& request);

}  // namespace Korvane::PelGameV2::WAS
