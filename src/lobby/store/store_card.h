#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "foundation/look/widgets.h"

namespace crystalhold {

/// A paper card for something to buy, about 320 by 400. The whole card is the button.
struct StoreCard {
    Widget root;
    Widget button;
    Widget title;
    Widget goods;  ///< Empty room for the picture.
    Widget count;
    Widget price;  ///< Converts to its icon and its text.
};

/// `name` is the button's.
StoreCard BuildStoreCard(Widget parent, std::string name, ButtonColor priceColor);

/// A card of a fixed amount of goods, with a picture among the interface sprites, as in "Pack/Gold0".
StoreCard BuildPackCard(Widget parent, std::string name, ButtonColor priceColor, std::string titleKey,
                        std::string_view picture, int amount);

/// Gives the card the price of an ad.
void PriceAsAd(const StoreCard& card);

// Hidden covers, which keep the pointer from all that `parent` held before. The last converts to its text.
Widget PlainCover(Widget parent);
Widget SoldCover(Widget parent);
Widget CooldownCover(Widget parent);

}  // namespace crystalhold
