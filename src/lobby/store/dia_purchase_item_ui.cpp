/*
 * Runs one item of the store, either a daily offer or a fixed item, told apart by whether Init has
 * given it an index. A click leads to an ad or to a payment, depending on the cost type. For a
 * daily offer both end in BuyDailyItem, whereas a fixed item grants its goods from here.
 */
#include "lobby/store/dia_purchase_item_ui.h"

#include "engine/core/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/links/lobby_reactions.h"
#include "foundation/localisation/localize_data_manager.h"
#include "lobby/store/ad_cooldown.h"
#include "progression/controllers/user_play_controller.h"
#include "progression/pipeline/messages.h"
#include "progression/save/local_dummy_server.h"

namespace crystalhold {
namespace {

// All fixed items that cost an ad share this one cool-down, since it rests on a single field of
// the record.
constexpr AdCooldown storeAd{&UserPlayModel::goldAdLastAt, UserPlayModel::goldAdCooldown, WatchAdsType::daily_store};

void Grant(const Reward& reward) {
    UserPlayModel::GainReward(reward);
    LobbyReactions::instance().DropReward(reward);
}

}  // namespace

void DiaPurchaseItemUI::Init(Reward goods, PropertyType priceType, int price, bool purchased, int index) {
    SetPurchased(purchased);
    reward = std::move(goods);
    costType = priceType;
    cost = price;
    productType = reward.type;
    _index = index;

    if (iconSlotImage != nullptr) {
        iconSlotImage->SetEnabled(productType == PropertyType::Tower || productType == PropertyType::Equip);
        iconSlotImage->sprite = AssetLoader::LoadGradeUI(reward.GetGrade());
    }
    iconImage->sprite = reward.GetIcon();
    costPropertyImage->sprite = AssetLoader::LoadPropertyIcon(costType);
    priceText->SetText(costType == PropertyType::AD ? LocalizeDataManager::GetLocalizeString("outgame_free")
                                                    : ToText(cost));
    nameText->SetText(reward.GetName());
    countText->SetText(Format("x{0}", reward.amount));
}

void DiaPurchaseItemUI::SetPurchased(bool purchased) {
    _isPurchased = purchased;
    if (purchasedObj != nullptr) purchasedObj->SetActive(purchased);
}

void DiaPurchaseItemUI::OnClickPurchase() {
    if (isOwnedForGood()) return;

    const UserPlayModel& user = UserPlayModel::main();
    switch (costType) {
        case PropertyType::AD: WatchAd(); break;
        case PropertyType::Gold: Pay(user.gold, "outgame_not_enough_gold"); break;
        case PropertyType::Dia: Pay(user.dia, "outgame_not_enough_dia"); break;
        default: break;
    }
}

void DiaPurchaseItemUI::GainReward() {
    Grant(reward);
    // Buying a fixed item does not test this flag, so a pack without a cover can be bought again.
    SetPurchased(true);
}

void DiaPurchaseItemUI::Awake() {
    if (priceText != nullptr) priceText->SetText(ToText(cost));
    // The member initialiser saw only the default type and amount, so the reward is made again
    // from the fields as they now stand.
    reward = {productType, amount};
}

void DiaPurchaseItemUI::Update() {
    if (isOwnedForGood()) {
        SetPurchased(true);
    } else if (isFixed() && costType == PropertyType::AD) {
        // Show answers true while time is left, so the cover lifts by itself when the wait ends.
        SetPurchased(storeAd.Show(remainTimeText));
    }
}

/// Buying off the ads a second time would give nothing.
bool DiaPurchaseItemUI::isOwnedForGood() const {
    return isFixed() && productType == PropertyType::AD && UserPlayModel::main().adRemoved > 0;
}

void DiaPurchaseItemUI::WatchAd() {
    if (isFixed()) {
        // The goods are copied into the callback, which may outlive this item.
        storeAd.Watch([goods = reward] { Grant(goods); });
    } else if (!_isPurchased) {
        AdManager::Instance()->ShowRewardedAd([index = _index] { UserPlayController::BuyDailyItem(index); },
                                              WatchAdsType::daily_store);
    }
}

void DiaPurchaseItemUI::Pay(int balance, std::string_view shortageKey) {
    // A balance equal to the cost is enough: 80 diamonds buy an item for 80.
    if (balance < cost) {
        ShowMessage(shortageKey);
    } else if (!isFixed()) {
        if (!_isPurchased) UserPlayController::BuyDailyItem(_index);
    } else if (UserPlayModel* server = LocalDummyServer::data()) {
        // The price comes off both the player record and the server's copy. Without that copy
        // nothing is charged and nothing granted.
        UserPlayModel::main().UseProperty(costType, cost);
        server->UseProperty(costType, cost);
        GainReward();
    }
}

}  // namespace crystalhold
