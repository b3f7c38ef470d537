#pragma once

#include <string>
#include <string_view>

#include "foundation/record/user_play_model.h"

namespace crystalhold {

/// What the local server knows of this run only.
struct LocalDummyServerInnerData {
    int currentStage = -1;  ///< -1 outside a stage.
};

/// Holds the server copy of the player record, and keeps it in the preferences together with a hash that shows damage.
class LocalDummyServer {
public:
    static constexpr std::string_view key_userdata = "UserData";
    static constexpr std::string_view key_userdata_hash = "UserData_Hash";

    /// Where a stored record that could not be loaded is set aside, so that it can still be recovered by hand. These
    /// hold the first; each later one that differs takes the next number, `RejectedKey(2)` and on, and none is dropped.
    static constexpr std::string_view key_rejected = "UserData_Rejected";
    static constexpr std::string_view key_rejected_hash = "UserData_Rejected_Hash";

    /// "UserData_Rejected" for 1, then "UserData_Rejected_2" and so on; the hash's key adds "_Hash".
    static std::string RejectedKey(int number);
    static std::string RejectedHashKey(int number);

    /// The server copy: null before the player is loaded and after `DeleteUserData`.
    static UserPlayModel* data();
    static UserPlayModel& SetData(UserPlayModel user);

    static LocalDummyServerInnerData& inner();

    /// Stores the server copy, if there is one. It reaches the disk at the end of the frame.
    static void SaveData();

    /// Makes the stored record the server copy. A damaged one, a text with a wrong hash or any other value, or a hash
    /// without a text, is logged and set aside as it stood, unless the same is set aside already, and the record of
    /// the save before it is taken instead. False when neither is whole, or there is no record: then a previous file
    /// that has one is kept aside first, except after `DeleteUserData`, and the game fails when it cannot be (and this
    /// throws). `SaveRecovery::current` tells whether what was loaded is other than the newest save as it was written.
    static bool LoadUserData();

    /// Forgets the player, in memory and on the disk, at once.
    static void DeleteUserData();

    /// Base64 of the server copy's JSON text; empty without a server copy.
    static std::string GetSaveData();

    /// Base64 of the text's MD5 digest.
    static std::string GetHashValue(std::string_view data);
};

}  // namespace crystalhold
