/*
 * Converts the player record to JSON and back from a single list of members per model. `Write`
 * walks the lists recursively to build the JSON, and `from_json` walks the same lists to fill a
 * model, so the two directions cannot drift apart. The order of the `visit` calls is the order in
 * which members are written, and their strings are the stored names.
 */
#include "foundation/record/record_json.h"

#include <concepts>

#include <nlohmann/json.hpp>

namespace crystalhold {
namespace {

/// One list of members serves both directions, so it takes a constant model as well as a changeable one.
template <class T, class Model>
concept Is = std::same_as<std::remove_const_t<T>, Model>;

void VisitMembers(Is<TowerModel> auto& tower, auto visit) {
    visit("towerId", tower.towerId);
    visit("level", tower.level);
    visit("cardCount", tower.cardCount);
}

void VisitMembers(Is<EquipModel> auto& item, auto visit) {
    visit("instanceId", item.instanceId);
    visit("equipId", item.equipId);
    visit("grade", item.grade);
    visit("level", item.level);
    visit("removed", item.removed);
}

void VisitMembers(Is<CharacterModel> auto& character, auto visit) {
    visit("towers", character.towers);
    visit("weaponInstanceId", character.weaponInstanceId);
    visit("armorInstanceId", character.armorInstanceId);
}

void VisitMembers(Is<DailyItemModel> auto& offer, auto visit) {
    visit("type", offer.type);
    visit("amount", offer.amount);
    visit("index", offer.index);
    visit("costType", offer.costType);
    visit("cost", offer.cost);
    visit("purchased", offer.purchased);
}

// A new field of the record is saved and loaded once it has a line here. The loadout and the
// elements of the lists are models or plain values that `Write` handles in turn.
void VisitMembers(Is<UserPlayModel> auto& user, auto visit) {
    visit("startClientVersion", user.startClientVersion);
    visit("level", user.level);
    visit("exp", user.exp);
    visit("dia", user.dia);
    visit("gold", user.gold);
    visit("energy", user.energy);
    visit("scroll", user.scroll);
    visit("talentCoin", user.talentCoin);
    visit("stageProgress", user.stageProgress);
    visit("waveProgress", user.waveProgress);
    visit("gainedStageRewards", user.gainedStageRewards);
    visit("energyLastRecoverAt", user.energyLastRecoverAt);
    visit("goldAdLastAt", user.goldAdLastAt);
    visit("energyAdLastAt", user.energyAdLastAt);
    visit("character", user.character);
    visit("equipList", user.equipList);
    visit("towerList", user.towerList);
    visit("talents", user.talents);
    visit("dailyStoreItems", user.dailyStoreItems);
    visit("dailyResetAt", user.dailyResetAt);
    visit("dailyRefreshCount", user.dailyRefreshCount);
    visit("adRemoved", user.adRemoved);
}

// A type counts as a model when an overload of `VisitMembers` accepts it, tested with a visitor
// that does nothing. New overloads must stand above this concept: being in an unnamed namespace,
// they are not found through the model's own namespace later.
template <class T>
concept SavedModel = requires(T& model) { VisitMembers(model, [](const char*, auto&) {}); };

// The order of the branches matters: models come first, then lists. A string is a range too, and
// is excluded so that it is not written as an array of characters.
template <class T>
Json Write(const T& value) {
    if constexpr (SavedModel<T>) {
        Json object = Json::object();
        VisitMembers(value, [&object](const char* name, const auto& member) { object[name] = Write(member); });
        return object;
    } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (requires { *value; }) {
        // A pointer is written as the object it points to, so it must not be null.
        return Write(*value);
    } else {
        // Numbers, flags, strings and enumerators end here and rely on the JSON library's own
        // conversion.
        return value;
    }
}

}  // namespace

template <SavedModel T>
void from_json(const Json& json, T& model) {
    // A record that was saved before it had a loadout holds null there.
    if (std::same_as<T, CharacterModel> && json.is_null()) return;
    VisitMembers(model, [&json](const char* name, auto& member) { ReadMember(json, name, member); });
}

void to_json(Json& json, const UserPlayModel& user) {
    json = Write(user);
}

std::string WriteRecord(const UserPlayModel& user) {
    return WriteJson(Write(user));
}

UserPlayModel ReadRecord(std::string_view text) {
    UserPlayModel user;
    // The text is parsed before any field is filled, and an exception from either step leaves the
    // caller without a half-read record.
    ReadValue(ParseJson(text), user);
    return user;
}

}  // namespace crystalhold
