#include "foundation/toasts/save_notice.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/live.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {
namespace {

constexpr std::array allFaults{StorageFault::NoSpace, StorageFault::NotAllowed, StorageFault::DiskFailed,
                               StorageFault::InTheWay};

}  // namespace

std::string_view SaveNotice::KeyOf(StorageFault fault) {
    switch (fault) {
        case StorageFault::NoSpace: return "save_failed_no_space";
        case StorageFault::NotAllowed: return "save_failed_not_allowed";
        case StorageFault::DiskFailed: return "save_failed_disk";
        case StorageFault::InTheWay: return "save_failed_in_the_way";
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

// Every frame tries the save again, so a failure that found no toasts to tell it with is told at the next frame, and
// one in a new scene at its first frame.
void SaveNotice::OnSaveFailed(StorageFault fault) {
    const double now = Time::realTime();
    if (_toldAt && now - *_toldAt < reminderSeconds && _toldWith.refersTo(MessageManager::Instance())) return;
    if (Tell(KeyOf(fault))) _toldAt = now;
}

// A tap that begins a battle saves, and the lobby that told of it goes a few frames later.
void SaveNotice::Update() {
    if (!_lastTold || _toldWith.refersTo(MessageManager::Instance())) return;
    if (Time::realTime() - _lastTold->at < MessageManager::standardTime) {
        Tell(_lastTold->key);
    } else {
        _lastTold.reset();
    }
}

void SaveNotice::OnSaveRecovered() {
    if (std::exchange(_toldAt, std::nullopt)) Tell(savedAgainKey);
}

bool SaveNotice::Tell(std::string_view key) {
    MessageManager* toasts = MessageManager::Instance();
    const std::string text = LocalizeDataManager::GetLocalizeString(key);
    if (text.empty() || toasts == nullptr) return false;

    // Only the newest word on the save is true; toasts of other kinds are left to run out.
    const auto endUnlessNewest = [&](std::string_view other) {
        if (std::string told = LocalizeDataManager::GetLocalizeString(other); told != text) toasts->Close(told);
    };
    for (const StorageFault fault : allFaults) endUnlessNewest(KeyOf(fault));
    endUnlessNewest(savedAgainKey);

    toasts->Open(text, MessageManager::standardTime);
    _toldWith = toasts;
    _lastTold = Told{key, Time::realTime()};
    return true;
}

}  // namespace crystalhold
