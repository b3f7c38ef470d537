/*
 * Builds the cards and covers that the store tab and the energy popup share. BuildStoreCard lays
 * out a bare card and returns its parts, and BuildPackCard goes on to fill in title, picture and
 * count, leaving the price to the caller. Covers start hidden, and the caller passes them to the
 * component that shows them.
 */
#include "lobby/store/store_card.h"

#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/look/theme.h"
#include "lobby/widgets/scroll_rect_btn.h"

namespace crystalhold {
namespace {

Widget CardCover(Widget parent, std::string_view icon) {
    const Widget cover = PlainCover(parent);
    Icon(cover, icon, 116).Move(0, 40);
    const Widget tag = SmallButton(cover, "Tag", ButtonColor::Dark).Bottom(88, 26).Inset(22, 0);
    Label(Face(tag), "Text", Outlined(42));
    return cover;
}

}  // namespace

StoreCard BuildStoreCard(Widget parent, std::string name, ButtonColor priceColor) {
    // The place surrounds the button so that a cover can lie beside it under the same parent. The
    // name is copied here before it is moved below: "GoldBag" gives the place "GoldBagPlace" and
    // the button "GoldBag".
    const Widget root = parent.Child(name + "Place");
    const Widget button = Panel(root, std::move(name), PanelStyle::Card);
    button.Add<ScrollRectBtn>();

    const Widget title = Label(button, "Title", Inked(36)).Top(50, 20).Inset(26, 0);
    const Widget well = Panel(button, "Well", PanelStyle::PaperInset).Inset({26, 126, 26, 74});
    const Widget goods = well.Child("Goods");
    const Widget count = Label(well, "Count", Outlined(42).Aligned(anchor::right)).Bottom(52, 4).Inset(14, 0);
    const Widget tag = SmallButton(button, "PriceTag", priceColor).Bottom(88, 30).Inset(26, 0);
    // The price starts without an icon, which callers set later through `price`.
    return {root, button, title, goods, count, Amount(Face(tag), "Price", nullptr, 40)};
}

StoreCard BuildPackCard(Widget parent, std::string name, ButtonColor priceColor, std::string titleKey,
                        std::string_view picture, int amount) {
    const StoreCard card = BuildStoreCard(parent, std::move(name), priceColor);
    Localize(card.title, std::move(titleKey));
    card.goods.Inset(6, 6).Picture(UiSprite(picture));
    card.count.As<Text>().SetText(Format("x{0}", amount));
    return card;
}

void PriceAsAd(const StoreCard& card) {
    card.price.As<Image>().sprite = AssetLoader::LoadPropertyIcon(PropertyType::AD);
    Localize(card.price, "outgame_free");
}

Widget PlainCover(Widget parent) {
    const Widget cover = Panel(parent, "Cover", PanelStyle::White).Inset(4, 4);
    return cover.Tint(Theme::current().ink.WithAlpha(0.62f)).BlockPointer().Hidden();
}

Widget SoldCover(Widget parent) {
    return Localize(CardCover(parent, "Icon/Tick"), "store_sold");
}

Widget CooldownCover(Widget parent) {
    // No text is set here, because AdCooldown::Show writes the time left into it.
    return CardCover(parent, "Icon/Clock");
}

}  // namespace crystalhold
