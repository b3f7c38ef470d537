/*
 * Fills in the text once, on waking: `Awake` calls the virtual `Localized`, so the subclass only
 * adds its number to the looked-up text. A key or value changed later is not picked up here.
 */
#include "foundation/localisation/localize_text.h"

#include "engine/text/format.h"
#include "engine/ui/graphics/text.h"
#include "foundation/localisation/localize_data_manager.h"

namespace crystalhold {

void LocalizeText::Awake() {
    Text* text = object().Get<Text>();
    if (text == nullptr) return;

    if (!keyIndex.empty()) text->SetText(Localized());
    text->font = LocalizeDataManager::GetFont();
}

std::string LocalizeText::Localized() const {
    return LocalizeDataManager::GetLocalizeString(keyIndex);
}

std::string LocalizeTextWithValue::Localized() const {
    return Format(LocalizeText::Localized(), value);
}

}  // namespace crystalhold
