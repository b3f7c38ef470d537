#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace crystalhold {

/// Who the player is to outside services. The game runs no login, so in play it stays empty.
class LoginController {
public:
    static constexpr std::string_view key_userId = "qvr_userid";
    static constexpr std::string_view key_uuid = "qvr_uuid";

    struct User {
        int id;
        std::string uuid;
    };

    int userId = 0;
    std::string userUuid;

    static LoginController& instance();

    /// Without a stored identity the id becomes -1.
    void LoadLoginData();

    /// Stores nothing unless the identity is complete.
    void SaveLoginData() const;

    /// Takes the stored identity, or makes a new one. Stores nothing.
    Task<> Login();

    static Task<User> CreateUser();

private:
    bool isComplete() const { return userId >= 0 && !userUuid.empty(); }
};

}  // namespace crystalhold
