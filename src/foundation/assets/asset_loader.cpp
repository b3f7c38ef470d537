/*
 * Finds sprites in the folder of the current art version. The numbered loaders fill a pattern,
 * LoadSprite puts the version in front through PathOf, and Sprites::Load gets the full path. The
 * version is read at each call, so a lookup made before SetResourceVersion goes to Version3, and a
 * new choice affects only the lookups after it.
 */
#include "foundation/assets/asset_loader.h"

#include <utility>

#include "engine/core/run_scoped.h"
#include "engine/render/sprite.h"
#include "engine/render/world/renderer.h"
#include "engine/text/format.h"
#include "foundation/localisation/localize_data_manager.h"

namespace crystalhold {
namespace {

/// Later stages repeat the pictures of the first ones.
constexpr int mapImageCount = 10;

constexpr int previewSortingOrder = 2;

struct ArtChoice {
    std::string version = "Version3";
    bool loaded = false;
};

const Sprite* LoadNumbered(std::string_view pattern, int number) {
    return AssetLoader::LoadSprite(Format(pattern, number));
}

const Sprite* LoadNumbered(std::string_view pattern, int number, int standIn) {
    const Sprite* sprite = LoadNumbered(pattern, number);
    return sprite != nullptr ? sprite : LoadNumbered(pattern, standIn);
}

}  // namespace

const std::string& AssetLoader::ResourceVersion() {
    return RunScoped<ArtChoice>().version;
}

void AssetLoader::SetResourceVersion(std::string version) {
    RunScoped<ArtChoice>().version = std::move(version);
}

// The match is exact, so "version1" gives None, although PathOf would still use that text as a
// folder.
AssetVersion AssetLoader::Version() {
    const std::string& version = ResourceVersion();
    if (version == "Version1") return AssetVersion::Version1;
    if (version == "Version2") return AssetVersion::Version2;
    return version == "Version3" ? AssetVersion::Version3 : AssetVersion::None;
}

bool AssetLoader::loaded() {
    return RunScoped<ArtChoice>().loaded;
}

// AudioManager builds no effect pools until this has been called.
void AssetLoader::SetLoaded() {
    RunScoped<ArtChoice>().loaded = true;
}

std::string AssetLoader::PathOf(std::string_view path) {
    return (ResourceVersion() + '/').append(path);
}

const Sprite* AssetLoader::LoadSprite(std::string_view path) {
    return Sprites::Load(PathOf(path));
}

const Sprite* AssetLoader::LoadPropertyIcon(int type) {
    return LoadNumbered("Sprites/Property/{0}", type);
}

// Pads the id to four digits: tower 7 is PLW_Turret_Icon_0007.
const Sprite* AssetLoader::LoadTowerIcon(int towerId) {
    return LoadNumbered("Sprites/TowerIcon/PLW_Turret_Icon_{0:D4}", towerId);
}

const Sprite* AssetLoader::LoadEquipIcon(int equipId) {
    return LoadNumbered("Sprites/EquipIcon/{0}", equipId);
}

const Sprite* AssetLoader::LoadUpgradeIcon(int upgradeId) {
    return LoadNumbered("Sprites/UpgradeIcon/QVR_upgrade_{0:D4}", upgradeId, 1);
}

// Stage 23 without a picture of its own takes Map/3, and stage 20 takes Map/0.
const Sprite* AssetLoader::LoadMapImage(int stageIndex) {
    return LoadNumbered("Sprites/Map/{0}", stageIndex, stageIndex % mapImageCount);
}

const Sprite* AssetLoader::LoadGradeUI(int grade) {
    return LoadNumbered("Grade/{0}", grade, -1);
}

const Sprite* AssetLoader::LoadPopupGradeUI(int grade) {
    return LoadNumbered("PopupGrade/{0}", grade);
}

const Sprite* AssetLoader::LoadTalentIcon(int index) {
    return LoadNumbered("Sprites/Talent/{0}", index);
}

// The enumerator's number is part of the file name: an acquired main slot is mainSlot_2, so
// renumbering TalentOpenType would load other pictures.
const Sprite* AssetLoader::LoadTalentSlotImage(TalentType type, TalentOpenType optionType) {
    return LoadNumbered(type == TalentType::main ? "Sprites/Talent/mainSlot_{0}" : "Sprites/Talent/slot_{0}",
                        static_cast<int>(optionType));
}

const Sprite* AssetLoader::LoadTitleLogo() {
    const bool korean = LocalizeDataManager::userLanguage() == SystemLanguage::Korean;
    return LoadSprite(korean ? "Sprites/Title/QVR_Title_Kr" : "Sprites/Title/QVR_Title_En");
}

void AssetLoader::DrawAboveMap(GameObject& preview) {
    preview.Add<SortingGroup>(previewSortingOrder);
}

}  // namespace crystalhold
