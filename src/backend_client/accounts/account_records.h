#pragma once

#include <optional>

#include "backend_client/transport/wire.h"

namespace Korvane::PelGameV2::WAS {

/// A cloud save, as it is loaded and as it is handed to a save.
template <class T>
struct CloudLoadData {
    std::optional<T> data;  ///< Empty when the server holds none, as for a new account.
    Text saveToken;         ///< Blank when the load was refused.
    Text message;           ///< Why it was refused.
    int saveCount = 0;

    friend void from_json(const Json& json, CloudLoadData& cloud) {
        ReadMember(json, "data", cloud.data);
        ReadMember(json, "saveToken", cloud.saveToken);
        ReadMember(json, "message", cloud.message);
        ReadMember(json, "saveCount", cloud.saveCount);
    }
};

template <class T>
struct ResponseCloudLoadWrapper {
    std::optional<CloudLoadData<T>> cloud;
    Text createdTime;

    friend void from_json(const Json& json, ResponseCloudLoadWrapper& response) {
        ReadMember(json, "cloud", response.cloud);
        ReadMember(json, "createdTime", response.createdTime);
    }
};

struct ResponseCloudSave {
    Text saveToken;  ///< Blank when the save was refused.
    Text message;    ///< Why it was refused.

    friend void from_json(const Json& json, ResponseCloudSave& response) {
        ReadMember(json, "saveToken", response.saveToken);
        ReadMember(json, "message", response.message);
    }
};

template <class T>
struct ResponseTrySetNickname {
    bool isFailed = false;
    std::optional<T> messageLmk;  ///< Why the nickname was refused.

    friend void from_json(const Json& json, ResponseTrySetNickname& response) {
        ReadMember(json, "isFailed", response.isFailed);
        ReadMember(json, "messageLmk", response.messageLmk);
    }
};

}  // namespace Korvane::PelGameV2::WAS
