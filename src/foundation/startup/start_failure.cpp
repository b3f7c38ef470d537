#include "foundation/startup/start_failure.h"

#include <string_view>

#include <locale.h>

#include "engine/io/storage_stop.h"
#include "engine/text/format.h"
#include "foundation/localisation/localize_data_manager.h"

namespace crystalhold {
namespace {

std::string_view KeyOf(StorageStop::Kind kind) {
    using Kind = StorageStop::Kind;
    switch (kind) {
        case Kind::NoFolderKnown: return "start_stop_no_folder";
        case Kind::UsualFolderNotMade: return "start_stop_usual_folder_not_made";
        case Kind::FolderNotMade: return "start_stop_folder_not_made";
        case Kind::FolderNotOpened: return "start_stop_folder_not_opened";
        case Kind::FolderInUse: return "start_stop_folder_in_use";
        case Kind::SaveUnreadable: return "start_stop_save_unreadable";
        case Kind::SaveNotKept: return "start_stop_save_not_kept";
        case Kind::DamagedSaveNotKept: return "start_stop_damaged_save_not_kept";
    }
    return {};
}

/// The system's words for the reason, in the language of the player's locale where the system has it installed; the
/// log keeps them in English. Only this thread takes the locale, and only while it asks.
std::string SystemReason(const std::error_code& reason) {
    const locale_t players = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", locale_t{});
    if (players == locale_t{}) return reason.message();
    const locale_t before = uselocale(players);
    std::string words = reason.message();
    uselocale(before);
    freelocale(players);
    return words;
}

}  // namespace

std::string StartFailureInPlayersWords(const std::exception& failure) {
    const auto* stop = dynamic_cast<const StorageStop*>(&failure);
    if (stop == nullptr) return failure.what();
    const std::string words = LocalizeDataManager::ReadDeviceString(KeyOf(stop->kind()));
    if (words.empty()) return failure.what();
    // The places: the file or folder, the system's reason, the data folder.
    const std::string told =
        Format(words, stop->path().string(), SystemReason(stop->reason()), stop->folder().string());
    if (told == failure.what()) return told;
    // The system's box draws with fonts of its own, which may lack the player's script: the English line follows.
    return told + "\n\n" + failure.what();
}

}  // namespace crystalhold
