#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/prefabs.h"
#include "foundation/record/property_type.h"

namespace crystalhold {

struct Sprite;

enum class AssetVersion { None = 0, Version1 = 1, Version2 = 2, Version3 = 3 };
enum class TalentType { normal = 0, main = 1 };
enum class TalentOpenType { exposed = 0, canOpen = 1, acquired = 2 };

/// Holds the art version of this run, and finds every sprite and object template within it.
class AssetLoader {
public:
    /// The first part of every resource path: "Version3" until the title screen has chosen.
    static const std::string& ResourceVersion();
    static void SetResourceVersion(std::string version);
    static AssetVersion Version();

    /// Whether the art version is settled. It is never lowered again.
    static bool loaded();
    static void SetLoaded();

    /// The resource path of something in the current art version.
    static std::string PathOf(std::string_view path);

    // A missing sprite gives null, except that an upgrade, a map and a grade frame have a stand-in.
    static const Sprite* LoadSprite(std::string_view path);
    static const Sprite* LoadPropertyIcon(PropertyType type) { return LoadPropertyIcon(static_cast<int>(type)); }
    static const Sprite* LoadPropertyIcon(int type);
    static const Sprite* LoadTowerIcon(int towerId);
    static const Sprite* LoadEquipIcon(int equipId);
    static const Sprite* LoadUpgradeIcon(int upgradeId);
    static const Sprite* LoadMapImage(int stageIndex);
    static const Sprite* LoadGradeUI(int grade);
    static const Sprite* LoadPopupGradeUI(int grade);
    static const Sprite* LoadTalentIcon(int index);
    static const Sprite* LoadTalentSlotImage(TalentType type, TalentOpenType optionType);
    static const Sprite* LoadTitleLogo();

    /// Whether the current art version has the template at `path`, such as "Monster/Slime".
    static bool HasTemplate(std::string_view path) { return Prefabs::Exists(PathOf(path)); }

    // Each makes a new object and answers the `T` on its root. Every art version must have these three, so a missing
    // one throws `std::runtime_error`.

    template <class T>
    static T& LoadCharacterUnit(GameObject* parent = nullptr) {
        return Require<T>("Character/Character", parent);
    }

    template <class T>
    static T& LoadNexus(GameObject* parent = nullptr) {
        return Require<T>("Character/Nexus", parent);
    }

    template <class T>
    static T& LoadMonster(const std::string& monsterResource, GameObject* parent = nullptr) {
        return Require<T>("Monster/" + monsterResource, parent);
    }

    // The others give null when their template is missing.

    template <class T>
    static T* LoadWeaponSkin(const std::string& weaponResource, GameObject* parent = nullptr) {
        return Instantiate<T>("Weapon/" + weaponResource, parent);
    }

    template <class T>
    static T* LoadTowerTemplate(const std::string& resource, GameObject* parent = nullptr) {
        return Instantiate<T>("Tower/" + resource + "Tower", parent);
    }

    template <class T>
    static T* LoadTowerPreviewTemplate(const std::string& resource, GameObject* parent = nullptr) {
        T* preview = Instantiate<T>("Tower/Preview/" + resource + "TowerPreview", parent);
        if (preview != nullptr) DrawAboveMap(preview->object());
        return preview;
    }

    template <class T>
    static T* LoadEffectTemplate(const std::string& effectName, GameObject* parent = nullptr) {
        return Instantiate<T>("Effect/" + effectName, parent);
    }

    template <class T>
    static T* LoadProjectile(const std::string& name, GameObject* parent = nullptr) {
        return Instantiate<T>("Projectile/" + name, parent);
    }

    template <class T>
    static T* LoadSpecialObject(const std::string& name, GameObject* parent = nullptr) {
        return Instantiate<T>("SpecialObject/" + name, parent);
    }

private:
    static void DrawAboveMap(GameObject& preview);

    template <class T>
    static T* Instantiate(std::string_view path, GameObject* parent) {
        return Prefabs::Instantiate<T>(PathOf(path), parent);
    }

    template <class T>
    static T& Require(std::string_view path, GameObject* parent) {
        T* made = Instantiate<T>(path, parent);
        if (made == nullptr) throw std::runtime_error("The template " + PathOf(path) + " is missing");
        return *made;
    }
};

}  // namespace crystalhold
