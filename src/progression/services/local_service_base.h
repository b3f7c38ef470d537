#pragma once

#include <string_view>

#include "progression/pipeline/response.h"

namespace crystalhold {

/// What the six services share. A service holds the game's rules: each operation takes the server copy as `user`, tests
/// everything before it changes anything, and answers with all that it changed.
class LocalServiceBase {
public:
    static constexpr std::string_view NotEnoughGold = "outgame_not_enough_gold";
    static constexpr std::string_view NotEnoughScroll = "outgame_not_enough_scroll";
    static constexpr std::string_view NotEnoughTalentcoin = "outgame_not_enough_talentcoin";
    static constexpr std::string_view NotEnoughDia = "outgame_not_enough_dia";
    static constexpr std::string_view NotEnoughStamina = "outgame_not_enough_stamina";

    /// Diamonds for one draw of a tower or an item.
    static constexpr int summonPrice = 50;

    /// The towers have the ids from 0 up to this.
    static constexpr int towerKinds = 15;

    /// A copy by way of the saved form, which shares nothing with the original and has no derived values yet.
    static UserPlayModel CopySerializableData(const UserPlayModel& user);

protected:
    /// Takes gold that is known to be there. The property event is raised before the client copy has changed.
    static void SpendGold(UserPlayModel& user, int price, ResponseUpdateData& updated);

    /// Takes the price of `num` draws: a success to add the draws to, or the failure to answer with.
    static ResponseBase PayForSummons(UserPlayModel& user, int num);
};

}  // namespace crystalhold
