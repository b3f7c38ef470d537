/*
 * Starts the table load when this component's claim to last for the run succeeds, and answers icon
 * lookups through one bounds-checked pick.
 */
#include "foundation/startup/data_manager.h"

#include "engine/core/live.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

DataManager* DataManager::Instance() {
    return Live<DataManager>::Get();
}

void DataManager::Awake() {
    if (Live<DataManager>::ClaimForRun(*this)) StaticDataManager::instance().LoadAll();
}

const Sprite* DataManager::Pick(const SpriteFrames& sprites, int id) {
    if (sprites.empty()) return nullptr;
    // With three sprites, id 2 gives the last, while 3 and -1 both give the first.
    return sprites[id >= 0 && id < std::ssize(sprites) ? id : 0];
}

}  // namespace crystalhold
