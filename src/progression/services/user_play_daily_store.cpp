/*
 * Fills the daily store, times its renewal and sells its offers. One stamp, `dailyResetAt`, drives
 * the timing: an update sets it to the next midnight, and the offers stand until the midnight
 * after that. `UpdateDailyStore` renews once that time is over, while `RefreshDailyStore` draws
 * new offers and leaves the stamp alone. What changes in the player is also noted in the
 * `ResponseUpdateData` of the answer.
 */
#include <array>

#include "engine/math/scalar.h"
#include "foundation/helpers/random_util.h"
#include "foundation/record/time_model.h"
#include "progression/services/user_play_service.h"

namespace crystalhold {
namespace {

constexpr DailyItemModel adOffer{.type = PropertyType::Dia, .amount = 50, .costType = PropertyType::AD};
constexpr int cardOffers = 5;
constexpr int mostCards = 9;
constexpr float goldPriceChance = 0.5f;
constexpr int unownedPriceFactor = 2;

struct CardPrice {
    int gold = 0;
    int dia = 0;
};

/// By rarity.
constexpr std::array<CardPrice, 3> cardPrices{{{50, 2}, {250, 10}, {1875, 75}}};

// The price is fixed when the offer is drawn, so gaining the tower later does not lower it. Three
// cards of rarity 1 for gold cost 3 * 250 = 750, or 1500 when the tower is not owned.
DailyItemModel DrawCardOffer(const UserPlayModel& user) {
    const int towerId = RandomUtil::Range(0, LocalServiceBase::towerKinds);
    const int amount = RandomUtil::Range(1, mostCards + 1);
    const bool forGold = RandomUtil::GetNextRandomValue() < goldPriceChance;

    const int rarity = TowerModel{.towerId = towerId}.rarity();
    // A rarity outside the table takes the empty price of zero, instead of reading past the array.
    const CardPrice price = rarity >= 0 && rarity < std::ssize(cardPrices) ? cardPrices[rarity] : CardPrice{};
    const int factor = user.GetTowerById(towerId) ? 1 : unownedPriceFactor;
    return {
        .type = PropertyType::Tower,
        .amount = amount,
        .index = towerId,
        .costType = forGold ? PropertyType::Gold : PropertyType::Dia,
        .cost = amount * (forGold ? price.gold : price.dia) * factor,
    };
}

DateTime NextMidnight(DateTime time) {
    return time.date().AddDays(1);
}

/// Whether the offers were made on a day that has not come yet, which means that the device's clock was set back.
bool IsStampedAhead(const UserPlayModel& user, DateTime now) {
    // An update stamps the next midnight, so a stamp equal to that is today's and not ahead.
    // Stamped 11 May and read on 9 May, it lies past 10 May and is.
    return user.dailyResetAt.date() > NextMidnight(now);
}

}  // namespace

// Replaces the whole list, bought offers included. The cards are drawn independently, so one tower
// can be offered twice.
void UserPlayService::ResetDailyStore(UserPlayModel& user, ResponseUpdateData& updated) {
    user.dailyStoreItems = {adOffer};
    for (int offer = 0; offer < cardOffers; ++offer) user.dailyStoreItems.push_back(DrawCardOffer(user));
    updated.dailyStoreItems = user.dailyStoreItems;
}

std::optional<TimeSpan> UserPlayService::TimeToDailyUpdate(const UserPlayModel& user) {
    const DateTime now = TimeModel::GetTime();
    if (IsStampedAhead(user, now)) return std::nullopt;
    // After an update on 10 May at 15:00 the stamp is 11 May 0:00 and the offers stand until 12
    // May 0:00, which leaves 33 hours.
    const TimeSpan left = NextMidnight(user.dailyResetAt) - now;
    return left > TimeSpan() ? std::optional(left) : std::nullopt;
}

ResponseBase UserPlayService::UpdateDailyStore(UserPlayModel& user) {
    if (TimeToDailyUpdate(user)) return {.state = true};

    const DateTime now = TimeModel::GetTime();
    ResponseUpdateData updated;
    // Must be asked before the stamp is overwritten below, since the new stamp is never ahead.
    const bool renews = !IsStampedAhead(user, now);
    updated.Set(user, UserModelDateField::dailyStoreResetAt, NextMidnight(now));
    if (renews) {
        ResetDailyStore(user, updated);
        // Set and not added, so that unused refreshes do not pile up.
        updated.Set(user, UserModelField::dailyRefreshCount, UserPlayModel::refreshesPerDay);
    }
    return ResponseBase::Success(std::move(updated));
}

ResponseBase UserPlayService::RefreshDailyStore(UserPlayModel& user) {
    ResponseUpdateData updated;
    if (user.dailyRefreshCount > 0) {
        ResetDailyStore(user, updated);
        updated.Add(user, UserModelField::dailyRefreshCount, -1);
    }
    return ResponseBase::Success(std::move(updated));
}

ResponseBase UserPlayService::BuyDailyItem(UserPlayModel& user, int index) {
    if (index < 0 || index >= std::ssize(user.dailyStoreItems)) return ResponseBase::Failure();
    DailyItemModel& offer = user.dailyStoreItems[index];
    if (offer.purchased) return ResponseBase::Failure();

    ResponseUpdateData updated;
    if (offer.costType == PropertyType::Gold && user.gold >= offer.cost) {
        SpendGold(user, offer.cost, updated);
    } else if (offer.costType == PropertyType::Dia && user.dia >= offer.cost) {
        updated.Set(user, UserModelField::dia, SaturatingSubtract(user.dia, offer.cost));
    } else if (offer.costType != PropertyType::AD) {
        // Reached for too little gold or diamonds as well as for other kinds of cost, before
        // anything has changed. An AD offer passes without a charge.
        return ResponseBase::Failure();
    }

    std::vector<Reward> rewards;
    if (const Reward goods(offer.type, offer.index, offer.amount); AddProperty(user, goods, updated)) {
        rewards.push_back(goods);
    }
    // `offer` refers into the player's own list, so this has to come before the list goes into the
    // answer.
    offer.purchased = true;
    updated.dailyStoreItems = user.dailyStoreItems;
    return ResponseBase::Success(std::move(updated), std::move(rewards));
}

}  // namespace crystalhold
