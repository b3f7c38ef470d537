#pragma once

#include <span>

#include "progression/services/local_service_base.h"

namespace crystalhold {

/// The rules of summoning, levelling and merging equipment.
class EquipService : public LocalServiceBase {
public:
    static ResponseBase GachaEquip(UserPlayModel& user, int num);
    static ResponseBase LevelUpEquip(UserPlayModel& user, int instanceId);

    /// As many levels as the grade allows and the player can pay. Fails silently when that is none.
    static ResponseBase LevelUpMaxEquip(UserPlayModel& user, int instanceId);

    /// Consumes the materials, worn or not, and raises the item's grade by one.
    static ResponseBase GradeUpEquip(UserPlayModel& user, int instanceId, std::span<const int> materialIds);

    /// One free item of every kind.
    static ResponseBase AddEquips(UserPlayModel& user, int grade);

    /// Gives `user` a new item, with an instance id that no other has had in this run; after the top id, the lowest
    /// free one.
    static const EquipModel& AddEquip(UserPlayModel& user, int equipId, int grade);

private:
    struct LevelUpPrice {
        int gold = 0;
        int scroll = 0;
    };

    static ResponseBase RaiseLevel(UserPlayModel& user, EquipModel& item, int level, LevelUpPrice price);
};

}  // namespace crystalhold
