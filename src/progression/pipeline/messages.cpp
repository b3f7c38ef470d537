/*
 * Looks the key up in the localised strings and hands the toast manager only a text that isn't
 * empty.
 */
#include "progression/pipeline/messages.h"

#include "foundation/localisation/localize_data_manager.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {

void ShowMessage(std::string_view key) {
    const std::string text = LocalizeDataManager::GetLocalizeString(key);
    if (!text.empty()) MessageManager::Show(text);
}

}  // namespace crystalhold
