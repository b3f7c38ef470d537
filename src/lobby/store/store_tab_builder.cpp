/*
 * Builds the store tab as one scrolling list, from the summons and daily offers down to the gold
 * and the item that removes ads. The panel is created first, because the builders bind buttons to
 * it and fill its fields. Whatever is sold outside the summons gets its component and click
 * through Sell. Fixed items take goods and price from the tables here, while the offers receive
 * only their widgets and are filled later by StorePanelUI::UpdateStore.
 */
#include "lobby/store/store_tab_builder.h"

#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/look/theme.h"
#include "lobby/frame/frame_builder.h"
#include "lobby/store/dia_purchase_item_ui.h"
#include "lobby/store/store_card.h"
#include "lobby/store/store_panel_ui.h"
#include "lobby/store/summon/summon_reveal_builder.h"
#include "lobby/widgets/scroll_rect_btn.h"
#include "progression/services/local_service_base.h"

namespace crystalhold {
namespace {

// Describes an item whose goods and price are settled here; SellFixed copies them into the
// component. For an ad the cost is 0 and plays no part in the purchase.
struct FixedItemDef {
    const char* name;
    const char* titleKey;
    const char* picture;
    PropertyType productType;
    int amount;
    PropertyType costType;
    int cost;
};

// The daily offers value a diamond at 25 gold, and so does the small pack.
constexpr std::array<FixedItemDef, 3> goldItems{{
    {"GoldForAd", "store_gold_pile", "Pack/Gold0", PropertyType::Gold, 500, PropertyType::AD, 0},
    {"GoldBag", "store_gold_bag", "Pack/Gold1", PropertyType::Gold, 2000, PropertyType::Dia, 80},
    {"GoldCart", "store_gold_cart", "Pack/Gold2", PropertyType::Gold, 12000, PropertyType::Dia, 400},
}};
// AD as the product stands for the removal of ads, whereas AD as the cost means that one is
// watched. DiaPurchaseItemUI tells a lasting purchase by the product type.
constexpr FixedItemDef adFreeItem{"AdFree", "store_ad_free",   "Pack/NoAds", PropertyType::AD,
                                  1,        PropertyType::Dia, 1500};

// UpdateStore hides the places that have no offer, and offers beyond the sixth would not be shown.
constexpr int offerPlaces = 6;
// Three cells of 328 and two gaps of 16 make a row 1016 wide. The six offers fill two rows, 808
// high.
constexpr GridDef shelf{.cellSize = {328, 396}, .spacing = {16, 16}, .columns = 3};

const Sprite* Diamond() {
    return AssetLoader::LoadPropertyIcon(PropertyType::Dia);
}

void Heading(Widget list, std::string key, RibbonColor color) {
    Localize(Ribbon(list, "Heading", color).Width(720), std::move(key));
}

// Holds what differs between the two summons, including the panel method to call, so that
// BuildSummon can serve both.
struct SummonDef {
    const char* name;  ///< Its buttons are this plus the number of draws.
    const char* titleKey;
    const char* chest;
    Color glow;
    void (StorePanelUI::*draw)(int num);
};

void BuildSummon(Widget row, StorePanelUI& store, const SummonDef& def) {
    const Widget card = Panel(row, def.name, PanelStyle::Dark);
    // The stage has no size and is only the point that the rays and the chest are placed about, so
    // one move shifts both.
    const Widget stage = card.Child("Stage").Size(0, 0).Move(0, 54);
    Spinning(Icon(stage, "Fx/Rays", 460).Tint(def.glow.WithAlpha(0.6f)), 24);
    Bobbing(Icon(stage, def.chest, 290), 10, 2.4f);
    Caption(card, def.titleKey, Outlined(46)).Top(60, 22).Inset(30, 0);

    const Widget buttons = card.Child("Buttons").Bottom(156, 34).Inset(22, 0).Row({.spacing = 10});
    // For "SummonTower" this makes the buttons "SummonTower1" and "SummonTower10".
    for (const int num : {1, largeSummon}) {
        const Widget button =
            PushButton(buttons, Format("{0}{1}", def.name, num), num == 1 ? ButtonColor::Green : ButtonColor::Gold);
        button.Add<ScrollRectBtn>();
        // The method pointer and the number are copied, since `def` is a temporary that is gone
        // after the build. The panel is held by reference and must live as long as the button.
        button.OnClick([&store, draw = def.draw, num] { (store.*draw)(num); });

        const Widget face = Face(button).Column();
        Label(face, "Draws", Outlined(42)).As<Text>().SetText(Format("x{0}", num));
        // The price shown grows evenly with the draws: ten cost ten times as much as one.
        Amount(face, "Price", Diamond(), 38).As<Text>().SetText(ToText(num * LocalServiceBase::summonPrice));
    }
}

void BuildSummons(Widget list, StorePanelUI& store) {
    Heading(list, "store_summon", RibbonColor::Purple);
    const Widget row = list.Child("Summons").Height(560).Row({.spacing = 16});
    const Theme& theme = Theme::current();
    BuildSummon(row, store,
                {"SummonTower", "store_towers", "Chest/Towers", theme.gem, &StorePanelUI::OnClickDrawTower});
    BuildSummon(row, store,
                {"SummonEquip", "store_equipment", "Chest/Equipment", theme.gold, &StorePanelUI::OnClickDrawEquip});
}

// The component sits on the root and not on the button, so that hiding its object in UpdateStore
// hides the card and its cover together.
DiaPurchaseItemUI& Sell(Widget root, Widget button) {
    auto& item = root.Add<DiaPurchaseItemUI>();
    button.OnClick(item, &DiaPurchaseItemUI::OnClickPurchase);
    return item;
}

DiaPurchaseItemUI& BuildOffer(Widget offers, int index) {
    // The first offer is always the one for an ad.
    const ButtonColor color = index == 0 ? ButtonColor::Blue : ButtonColor::Green;
    const StoreCard card = BuildStoreCard(offers, Format("Offer{0}", index), color);
    DiaPurchaseItemUI& item = Sell(card.root, card.button);
    // DiaPurchaseItemUI::Init writes to the name, count and price texts and to both icons without
    // a null test, so an offer must have them all.
    item.nameText = card.title;
    item.iconSlotImage = card.goods.Child("Frame").Size(176, 176).Picture();
    item.iconImage = card.goods.Child("Icon").Size(144, 144).Picture();
    item.countText = card.count;
    item.priceText = card.price;
    item.costPropertyImage = card.price;
    item.purchasedObj = SoldCover(card.root);
    return item;
}

void BuildDailyOffers(Widget list, StorePanelUI& store) {
    Heading(list, "store_daily", RibbonColor::Blue);

    const Widget bar = list.Child("Renewal").Height(92);
    const Widget timer = Panel(bar, "Timer", PanelStyle::Pill).Left(620).Height(76);
    timer.Row({.spacing = 12, .padding = {10, 0, 30, 0}});
    Icon(timer, "Icon/Clock", 64);
    Caption(timer, "store_renewal", Outlined(34).Colored(Theme::current().soft).Aligned(anchor::left)).Height(50);
    store.dailyStoreRefreshTime = Label(timer, "Time", Outlined(40).Aligned(anchor::left)).Size(190, 50);

    const Widget refresh = SmallButton(bar, "RefreshOffers", ButtonColor::Blue).Right(360);
    refresh.Add<ScrollRectBtn>();
    // The button is kept because UpdateStore hides it once no refreshes are left.
    store.dailyStoreRefreshBtn = refresh.OnClick(&StorePanelUI::OnClickRefreshDailyStore);
    const Widget face = Face(refresh).Row({.spacing = 8, .padding = {6, 0, 6, 0}});
    Icon(face, "Icon/Refresh", 56);
    Caption(face, "store_refresh", Outlined(38));
    store.dailyStoreRefreshCount = Label(face, "Count", Outlined(44).Colored(Theme::current().gold)).Width(50);

    const Widget offers = list.Child("Offers").Grid(shelf).FitHeight();
    // The order matters: UpdateStore pairs place 0 with offer 0 and so on, and the same index is
    // later sent with the purchase.
    for (int i = 0; i < offerPlaces; ++i) store.dailyStoreItemList.push_back(&BuildOffer(offers, i));
}

// Init is not called, so the index stays at -1 and the item counts as fixed. Awake makes the
// reward from the type and amount, which therefore have to be set before it runs.
DiaPurchaseItemUI& SellFixed(Widget root, Widget button, const FixedItemDef& def) {
    DiaPurchaseItemUI& item = Sell(root, button);
    item.productType = def.productType;
    item.amount = def.amount;
    item.costType = def.costType;
    item.cost = def.cost;
    return item;
}

void BuildGoldItem(Widget items, const FixedItemDef& def) {
    const bool forAd = def.costType == PropertyType::AD;
    const StoreCard card = BuildPackCard(items, def.name, forAd ? ButtonColor::Blue : ButtonColor::Green, def.titleKey,
                                         def.picture, def.amount);
    DiaPurchaseItemUI& item = SellFixed(card.root, card.button, def);
    if (forAd) {
        // `priceText` stays null for an ad, because Awake would otherwise replace the word for
        // free with the cost, 0.
        PriceAsAd(card);
        const Widget cover = CooldownCover(card.root);
        item.purchasedObj = cover;
        item.remainTimeText = cover;
    } else {
        // A pack has no cover, so that it can be bought again and again.
        card.price.As<Image>().sprite = AssetLoader::LoadPropertyIcon(def.costType);
        // Awake writes the cost here, such as 80 for "GoldBag".
        item.priceText = card.price;
    }
}

void BuildAdFreeItem(Widget list, const FixedItemDef& def) {
    const Widget root = list.Child("AdFreePlace").Height(270);
    const Widget card = Panel(root, def.name, PanelStyle::Card);
    card.Add<ScrollRectBtn>();
    card.Row({.spacing = 20, .padding = {26, 34, 30, 24}});
    Icon(card, def.picture, 210);

    const Widget words = card.Child("Words").Column();
    Caption(words, def.titleKey, Inked(50).Aligned(anchor::left)).Height(76);
    Caption(words, "store_ad_free_desc", Inked(32).Aligned(anchor::topLeft));

    DiaPurchaseItemUI& item = SellFixed(root, card, def);
    item.priceText =
        Amount(Face(PushButton(card, "PriceTag", ButtonColor::Green).Size(260, 124)), "Price", Diamond(), 44);

    // The cover comes after the card, since it keeps the pointer only from what the root already
    // holds.
    const Widget cover = PlainCover(root);
    // This has the size of the price tag, 260 by 124, and takes its place at the right once the
    // item is owned.
    TextButton(cover, "Owned", ButtonColor::Dark, "store_owned", 44).At(anchor::right, {-26, 5}, {260, 124});
    // Update shows the cover whenever the record says that ads are removed, so it also appears in
    // a later session.
    item.purchasedObj = cover;
}

}  // namespace

PanelUI& BuildStoreTab(const TabSlot& tab) {
    auto& store = tab.page.Add<StorePanelUI>();
    // The list reaches below the page, so that it scrolls away under the tab bar and not into thin air above it.
    const Widget list = tab.page.Child("StoreList").Inset({0, -50, 0, 0}).Scrolling();
    list.Column({.spacing = 14, .padding = {32, 110, 32, 24}});

    BuildSummons(list, store);
    BuildDailyOffers(list, store);

    Heading(list, "store_supplies", RibbonColor::Gold);
    const Widget gold = list.Child("Gold").Grid(shelf).FitHeight();
    for (const FixedItemDef& def : goldItems) BuildGoldItem(gold, def);
    BuildAdFreeItem(list, adFreeItem);
    return store;
}

}  // namespace crystalhold
