#pragma once

#include <optional>

#include "backend_client/transport/wire.h"

namespace Korvane::PelGameV2::WAS {

/// Why a user or an account is shut out, and until when.
template <class T>
struct ResponseBlock {
    Text endTime;
    std::optional<T> bundle;

    friend void from_json(const Json& json, ResponseBlock& block) {
        ReadMember(json, "endTime", block.endTime);
        ReadMember(json, "bundle", block.bundle);
    }
};

/// The block data that an account keeps.
struct Block {
    int messageId = 0;

    friend void from_json(const Json& json, Block& block) { ReadMember(json, "messageId", block.messageId); }
};

/// The user that is bound to a social sign-in.
struct UserInfo {
    int userId = 0;
    Text userUuid;
    Text userPassword;

    friend void from_json(const Json& json, UserInfo& user) {
        ReadMember(json, "userId", user.userId);
        ReadMember(json, "userUuid", user.userUuid);
        ReadMember(json, "userPassword", user.userPassword);
    }
};

struct ResponseCheckUuid {
    bool exists = false;

    friend void from_json(const Json& json, ResponseCheckUuid& response) {
        ReadMember(json, "exists", response.exists);
    }
};

struct ResponseNickName {
    Text nickname;

    friend void from_json(const Json& json, ResponseNickName& response) {
        ReadMember(json, "nickname", response.nickname);
    }
};

}  // namespace Korvane::PelGameV2::WAS
