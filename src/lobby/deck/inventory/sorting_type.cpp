/*
 * Looks up the localised caption of a sorting order; any order but Level gets the tier caption.
 */
#include "lobby/deck/inventory/sorting_type.h"

#include "foundation/localisation/localize_data_manager.h"

namespace crystalhold {

std::string SortCaption(SortingType type) {
    return LocalizeDataManager::GetLocalizeString(type == SortingType::Level ? "outgame_sort_level"
                                                                             : "outgame_sort_tier");
}

}  // namespace crystalhold
