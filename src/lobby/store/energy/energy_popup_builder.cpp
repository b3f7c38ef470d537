/*
 * Builds the energy popup with two cards, one that gives energy for an ad and one that sells a
 * larger pack for diamonds. The amounts and the diamond price come from the constants of the view
 * and the player service. The parts that change later, the cover and its countdown, are handed to
 * EnergyPurchaseCanvas, which updates them in Update.
 */
#include "lobby/store/energy/energy_popup_builder.h"

#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/look/popup.h"
#include "lobby/store/energy/energy_purchase_canvas.h"
#include "lobby/store/store_card.h"
#include "progression/services/user_play_service.h"

namespace crystalhold {

void BuildEnergyPopup(Widget screen) {
    const PopupFrame popup = BuildPopup(screen, {.name = "Energy", .size = {900, 760}, .titleKey = "energy_title"});
    auto& view = popup.root.Add<EnergyPurchaseCanvas>();
    popup.OnClose([&view] { view.Close(); });

    const Widget body = popup.body.Column({.spacing = 20});
    Caption(body, "energy_hint", Outlined(36).Colored(Theme::current().soft)).Height(100);
    const Widget cards = body.Child("Cards").Row({.spacing = 24, .padding = {12, 0, 12, 0}});

    const StoreCard ad = BuildStoreCard(cards, "EnergyForAd", ButtonColor::Blue);
    Localize(ad.title, "energy_small");
    ad.goods.Size(170, 170).Picture(AssetLoader::LoadPropertyIcon(PropertyType::Energy));
    ad.count.As<Text>().SetText(Format("x{0}", EnergyPurchaseCanvas::energyPerAd));
    PriceAsAd(ad);
    // This handler is static and needs no view, while the purchase below is bound to the view that
    // it closes.
    ad.button.OnClick(&EnergyPurchaseCanvas::OnClickAdWatch);
    const Widget cover = CooldownCover(ad.root);
    // The view's Update uses the cover without a null test, so it has to be set here.
    view.adEnergyPurchased = cover;
    view.adEnergyText = cover;

    const StoreCard pack = BuildPackCard(cards, "BuyEnergy", ButtonColor::Green, "energy_large", "Pack/Energy",
                                         UserPlayService::energyPerPurchase);
    pack.price.As<Image>().sprite = AssetLoader::LoadPropertyIcon(PropertyType::Dia);
    pack.price.As<Text>().SetText(ToText(UserPlayService::energyPrice));
    pack.button.OnClick(view, &EnergyPurchaseCanvas::OnClickDiaPurchase);
}

}  // namespace crystalhold
