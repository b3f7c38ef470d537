#include "foundation/toasts/save_notice.h"

#include <string>
#include <utility>

#include "engine/core/live.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {
namespace {

/// False when the scene has no toasts to tell it with, or the text is missing.
bool Tell(std::string_view key) {
    const std::string text = LocalizeDataManager::GetLocalizeString(key);
    if (text.empty() || MessageManager::Instance() == nullptr) return false;
    MessageManager::Show(text);
    return true;
}

}  // namespace

std::string_view SaveNotice::KeyOf(StorageFault fault) {
    switch (fault) {
        case StorageFault::NoSpace: return "save_failed_no_space";
        case StorageFault::NotAllowed: return "save_failed_not_allowed";
        case StorageFault::DiskFailed: return "save_failed_disk";
    }
    return "save_failed_disk";
}

void SaveNotice::Awake() {
    Live<SaveNotice>::ClaimForRun(*this);
}

void SaveNotice::OnEnable() {
    Preferences& preferences = RunScoped<Preferences>();
    Listen(preferences.saveFailed, [this](StorageFault fault) { OnSaveFailed(fault); });
    Listen(preferences.saveRecovered, [this] { OnSaveRecovered(); });
}

// Every frame tries the save again, so a failure that found no toasts to tell it with is told at the next frame.
void SaveNotice::OnSaveFailed(StorageFault fault) {
    const double now = Time::realTime();
    if (_toldAt && now - *_toldAt < reminderSeconds) return;
    if (Tell(KeyOf(fault))) _toldAt = now;
}

void SaveNotice::OnSaveRecovered() {
    if (std::exchange(_toldAt, std::nullopt)) Tell(savedAgainKey);
}

}  // namespace crystalhold
