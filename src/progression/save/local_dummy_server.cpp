#include "progression/save/local_dummy_server.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_scoped.h"
#include "engine/io/preferences.h"
#include "engine/text/base64.h"
#include "engine/text/digest.h"
#include "foundation/record/record_json.h"
#include "foundation/startup/save_recovery.h"

namespace crystalhold {
namespace {

struct ServerCopy {
    std::optional<UserPlayModel> user;
};

/// Empty, with the reason logged, when the text is damaged.
std::optional<UserPlayModel> Decode(std::string_view text, std::string_view hash) {
    if (LocalDummyServer::GetHashValue(text) != hash) {
        Log::Error("Wrong Hash Value");
        return std::nullopt;
    }
    try {
        const std::optional<std::string> json = DecodeBase64(text);
        if (!json) throw JsonError("the text is not Base64");
        return ReadRecord(*json);
    } catch (const JsonError& error) {
        Log::Error(std::string("The saved record cannot be read: ") + error.what());
        return std::nullopt;
    }
}

/// The record is kept under the first free number, so that a second damage cannot cost the player the first.
void SetAside(Preferences& preferences, const std::string& text, const std::string& hash) {
    for (int number = 1;; ++number) {
        const std::string kept = preferences.GetString(LocalDummyServer::RejectedKey(number));
        if (kept == text && preferences.GetString(LocalDummyServer::RejectedHashKey(number)) == hash) return;
        if (!kept.empty()) continue;
        preferences.SetString(LocalDummyServer::RejectedKey(number), text);
        preferences.SetString(LocalDummyServer::RejectedHashKey(number), hash);
        return;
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
    const std::string text = preferences.GetString(key_userdata);
    if (text.empty()) {
        if (HasKept(preferences, KeptFile::Reason::CurrentMissing)) recovered(Cause::MissingFile, Loaded::NewGame);
        if (fileDamaged) recovered(Cause::DamagedFile, Loaded::NewGame);
        return false;
    }

    const std::string hash = preferences.GetString(key_userdata_hash);
    if (std::optional<UserPlayModel> user = Decode(text, hash)) {
        if (fileDamaged) recovered(Cause::DamagedFile, Loaded::PreviousSave);
        SetData(std::move(*user));
        return true;
    }
    SetAside(preferences, text, hash);
    recovered(fileDamaged ? Cause::DamagedFile : Cause::DamagedRecord, Loaded::NewGame);

    // The save before the last one may still hold the record whole, under a hash of its own when only the current
    // hash was damaged. It is stored again at once: the next save turns the current file, with the damaged record,
    // into the previous one.
    const std::string previousText = preferences.GetPreviousString(key_userdata);
    const std::string previousHash = preferences.GetPreviousString(key_userdata_hash);
    if (previousText.empty() || (previousText == text && previousHash == hash)) return false;
    std::optional<UserPlayModel> user = Decode(previousText, previousHash);
    if (!user) {
        SetAside(preferences, previousText, previousHash);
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
}

std::string LocalDummyServer::GetSaveData() {
    return data() != nullptr ? EncodeBase64(WriteRecord(*data())) : std::string();
}

std::string LocalDummyServer::GetHashValue(std::string_view data) {
    return EncodeBase64(Md5(data));
}

}  // namespace crystalhold
