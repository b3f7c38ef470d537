#pragma once

#include "engine/core/component.h"
#include "foundation/record/reward.h"

namespace crystalhold {

class Image;
class Text;

/// One thing to buy in the store. After `Init` it is a daily offer, which the player service sells. Otherwise it is a
/// fixed item that the scene describes, and takes its price and grants its goods itself.
class DiaPurchaseItemUI : public Component {
public:
    /// `Dia`, `Gold` or `AD`; with any other the item cannot be bought. A fixed item for an ad has a cool-down.
    PropertyType costType = PropertyType::Dia;
    int cost = 0;
    PropertyType productType = PropertyType::Gold;
    int amount = 0;

    // A daily offer needs these.
    Text* nameText = nullptr;
    Text* countText = nullptr;
    Text* priceText = nullptr;
    Image* iconImage = nullptr;
    Image* costPropertyImage = nullptr;

    // Optional.
    Image* iconSlotImage = nullptr;
    GameObject* purchasedObj = nullptr;  ///< Covers the item while it is sold or cools down.
    Text* remainTimeText = nullptr;

    Reward reward{productType, amount};

    void Init(Reward goods, PropertyType priceType, int price, bool purchased, int index);
    void SetPurchased(bool purchased);
    void OnClickPurchase();

    /// Grants the goods of a fixed item.
    void GainReward();

private:
    void Awake() override;
    void Update() override;

    bool isFixed() const { return _index < 0; }
    bool isOwnedForGood() const;
    void WatchAd();
    void Pay(int balance, std::string_view shortageKey);

    int _index = -1;  ///< Among the daily offers.
    bool _isPurchased = false;
};

}  // namespace crystalhold
