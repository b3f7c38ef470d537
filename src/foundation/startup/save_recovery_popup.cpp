#include "foundation/startup/save_recovery_popup.h"

#include <algorithm>
#include <array>

#include "engine/core/live.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/startup/game_manager.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {
namespace {

std::string_view CauseKey(SaveRecovery::Cause cause) {
    switch (cause) {
        case SaveRecovery::Cause::DamagedFile: return "save_recovery_file_damaged";
        case SaveRecovery::Cause::DamagedRecord: return "save_recovery_record_damaged";
        case SaveRecovery::Cause::UnreadableRecord: return "save_recovery_record_unreadable";
        case SaveRecovery::Cause::MissingFile: return "save_recovery_file_missing";
        case SaveRecovery::Cause::MissingRecord: return "save_recovery_record_missing";
    }
    return "save_recovery_file_damaged";
}

/// Whether the older file was found beside a newest save that held no progress, and kept aside as it was.
bool KeptTheOlderFile(SaveRecovery::Cause cause) {
    return cause == SaveRecovery::Cause::MissingFile || cause == SaveRecovery::Cause::MissingRecord;
}

/// A missing save starts a new game on purpose, a damaged one because nothing whole was left.
std::string_view LoadedKey(const SaveRecovery& recovery) {
    if (recovery.loaded == SaveRecovery::Loaded::PreviousSave) return "save_recovery_loaded_previous";
    return KeptTheOlderFile(recovery.cause) ? "save_recovery_started_new" : "save_recovery_loaded_new";
}

/// Where the damaged save is: a damaged file has a copy of its own, a damaged record is inside the current file.
std::string_view KeptKey(SaveRecovery::Cause cause) {
    if (KeptTheOlderFile(cause)) return "save_recovery_kept_older";
    return cause == SaveRecovery::Cause::DamagedFile ? "save_recovery_kept_damaged" : "save_recovery_kept_record";
}

}  // namespace

SaveRecoveryPopup* SaveRecoveryPopup::Instance() {
    return Live<SaveRecoveryPopup>::Get();
}

std::string SaveRecoveryPopup::MessageOf(const SaveRecovery& recovery) {
    std::string words;
    for (const std::string_view key : {CauseKey(recovery.cause), LoadedKey(recovery), KeptKey(recovery.cause)}) {
        if (!words.empty()) words += '\n';
        words += LocalizeDataManager::GetLocalizeString(key);
    }
    return words;
}

void SaveRecoveryPopup::Show(const SaveRecovery& recovery) {
    const std::string words = MessageOf(recovery);
    message->SetText(words);
    folder->SetText(recovery.folder.string());
    popup->SetEnabled(true);
    if (!_toastHold) _toastHold.emplace();

    std::string line = words + ' ' + recovery.folder.string();
    std::ranges::replace(line, '\n', ' ');
    Log::Warning(line);
}

void SaveRecoveryPopup::Close() {
    popup->SetEnabled(false);
    _toastHold.reset();
}

void SaveRecoveryPopup::Awake() {
    if (Live<SaveRecoveryPopup>::ClaimForRun(*this)) StartTask(ShowOnceLoaded());
}

Task<> SaveRecoveryPopup::ShowOnceLoaded() {
    co_await GameManager::WaitForInit();
    if (const std::optional<SaveRecovery>& recovery = SaveRecovery::current()) Show(*recovery);
}

}  // namespace crystalhold
