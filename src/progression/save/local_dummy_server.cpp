#include "progression/save/local_dummy_server.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_scoped.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "engine/text/base64.h"
#include "engine/text/digest.h"
#include "foundation/record/record_json.h"
#include "foundation/startup/save_recovery.h"
#include "foundation/startup/start_failure.h"

namespace crystalhold {
namespace {

struct ServerCopy {
    std::optional<UserPlayModel> user;
    bool deleted = false;  ///< By `DeleteUserData`, since when no stored record means a new player by wish.
};

/// The two members of a stored record as a file held them: each empty when absent, and of any kind.
struct StoredRecord {
    std::optional<Json> text;
    std::optional<Json> hash;

    bool IsAbsent() const { return !text && !hash; }
    /// The text, when it is a text and not empty: there is nothing else to check.
    const std::string* Text() const {
        return text && text->is_string() && !text->get_ref<const std::string&>().empty()
                   ? &text->get_ref<const std::string&>()
                   : nullptr;
    }
    /// A text whose hash is missing or is not its own.
    bool FailsItsCheck() const {
        return Text() != nullptr && (!hash || *hash != Json(LocalDummyServer::GetHashValue(*Text())));
    }

    bool operator==(const StoredRecord&) const = default;
};

StoredRecord Copy(const Json* text, const Json* hash) {
    const auto copy = [](const Json* value) { return value != nullptr ? std::optional(*value) : std::nullopt; };
    return {copy(text), copy(hash)};
}

StoredRecord CurrentRecord(const Preferences& preferences) {
    return Copy(preferences.Find(LocalDummyServer::key_userdata),
                preferences.Find(LocalDummyServer::key_userdata_hash));
}

StoredRecord PreviousRecord(const Preferences& preferences) {
    return Copy(preferences.FindPrevious(LocalDummyServer::key_userdata),
                preferences.FindPrevious(LocalDummyServer::key_userdata_hash));
}

/// Empty, with the reason logged, when the record is damaged.
std::optional<UserPlayModel> Decode(const StoredRecord& record) {
    const std::string* text = record.Text();
    if (text == nullptr) {
        Log::Error("The saved record is missing or is no text");
        return std::nullopt;
    }
    if (record.FailsItsCheck()) {
        Log::Error("Wrong Hash Value");
        return std::nullopt;
    }
    try {
        const std::optional<std::string> json = DecodeBase64(*text);
        if (!json) throw JsonError("the text is not Base64");
        return ReadRecord(*json);
    } catch (const JsonError& error) {
        Log::Error(std::string("The saved record cannot be read: ") + error.what());
        return std::nullopt;
    }
}

/// The record is kept, its members as they stood, under the first free number, so that a second damage cannot cost
/// the player the first.
void SetAside(Preferences& preferences, const StoredRecord& record) {
    for (int number = 1;; ++number) {
        const std::string textKey = LocalDummyServer::RejectedKey(number);
        const std::string hashKey = LocalDummyServer::RejectedHashKey(number);
        const StoredRecord kept = Copy(preferences.Find(textKey), preferences.Find(hashKey));
        if (kept == record) return;
        if (!kept.IsAbsent()) continue;
        if (record.text) preferences.SetValue(textKey, *record.text);
        if (record.hash) preferences.SetValue(hashKey, *record.hash);
        return;
    }
}

/// The player is told of the file, or the game stops: the saves would replace it.
void KeepPreviousAside(Preferences& preferences) {
    try {
        preferences.KeepPreviousAside();
    } catch (const std::runtime_error& error) {
        Application::Fail(error.what(), StartFailureInPlayersWords(error));
        throw;
    }
}

bool HasKept(const Preferences& preferences, KeptFile::Reason reason) {
    const std::vector<KeptFile>& kept = preferences.keptFiles();
    return std::ranges::find(kept, reason, &KeptFile::reason) != kept.end();
}

}  // namespace

std::string LocalDummyServer::RejectedKey(int number) {
    return number == 1 ? std::string(key_rejected) : std::string(key_rejected) + '_' + std::to_string(number);
}

std::string LocalDummyServer::RejectedHashKey(int number) {
    return number == 1 ? std::string(key_rejected_hash) : RejectedKey(number) + "_Hash";
}

UserPlayModel* LocalDummyServer::data() {
    auto& user = RunScoped<ServerCopy>().user;
    return user ? &*user : nullptr;
}

UserPlayModel& LocalDummyServer::SetData(UserPlayModel user) {
    return RunScoped<ServerCopy>().user.emplace(std::move(user));
}

LocalDummyServerInnerData& LocalDummyServer::inner() {
    return RunScoped<LocalDummyServerInnerData>();
}

void LocalDummyServer::SaveData() {
    if (data() == nullptr) return;

    const std::string text = GetSaveData();
    auto& preferences = RunScoped<Preferences>();
    preferences.SetString(key_userdata, text);
    preferences.SetString(key_userdata_hash, GetHashValue(text));
}

bool LocalDummyServer::LoadUserData() {
    using Cause = SaveRecovery::Cause;
    using Loaded = SaveRecovery::Loaded;
    auto& preferences = RunScoped<Preferences>();
    std::optional<SaveRecovery>& recovery = SaveRecovery::current();
    const auto recovered = [&](Cause cause, Loaded loaded) { recovery = {cause, loaded, preferences.folder()}; };
    recovery.reset();

    // The preferences hold the previous file's values when the current file was damaged, and none when it was missing.
    const bool fileDamaged = HasKept(preferences, KeptFile::Reason::CurrentDamaged);
    const StoredRecord stored = CurrentRecord(preferences);
    if (stored.IsAbsent()) {
        if (HasKept(preferences, KeptFile::Reason::CurrentMissing)) {
            recovered(Cause::MissingFile, Loaded::NewGame);
        } else if (fileDamaged) {
            recovered(Cause::DamagedFile, Loaded::NewGame);
        } else if (!RunScoped<ServerCopy>().deleted && !PreviousRecord(preferences).IsAbsent()) {
            // A file without a record is a new player, but the first save replaces the previous file, which has one.
            KeepPreviousAside(preferences);
            recovered(Cause::MissingRecord, Loaded::NewGame);
        }
        return false;
    }

    if (std::optional<UserPlayModel> user = Decode(stored)) {
        if (fileDamaged) recovered(Cause::DamagedFile, Loaded::PreviousSave);
        SetData(std::move(*user));
        return true;
    }
    SetAside(preferences, stored);
    recovered(fileDamaged              ? Cause::DamagedFile
              : stored.FailsItsCheck() ? Cause::DamagedRecord
                                       : Cause::UnreadableRecord,
              Loaded::NewGame);

    // The save before the last one may still hold the record whole, under a hash of its own when only the current
    // hash was damaged. It is stored again at once: the next save turns the current file, with the damaged record,
    // into the previous one.
    const StoredRecord previous = PreviousRecord(preferences);
    if (previous.IsAbsent() || previous == stored) return false;
    std::optional<UserPlayModel> user = Decode(previous);
    if (!user) {
        SetAside(preferences, previous);
        return false;
    }
    Log::Warning("The saved record is damaged, and the record saved before it was loaded instead");
    recovery->loaded = Loaded::PreviousSave;
    SetData(std::move(*user));
    SaveData();
    return true;
}

void LocalDummyServer::DeleteUserData() {
    auto& preferences = RunScoped<Preferences>();
    preferences.DeleteKey(key_userdata);
    preferences.DeleteKey(key_userdata_hash);
    preferences.Flush();
    RunScoped<ServerCopy>().user.reset();
    RunScoped<ServerCopy>().deleted = true;
}

std::string LocalDummyServer::GetSaveData() {
    return data() != nullptr ? EncodeBase64(WriteRecord(*data())) : std::string();
}

std::string LocalDummyServer::GetHashValue(std::string_view data) {
    return EncodeBase64(Md5(data));
}

}  // namespace crystalhold
