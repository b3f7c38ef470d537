/*
 * Builds the parts of the lobby that surround its tabs: the backdrop, the bar with the profile and
 * the currencies, the tab bar and the tap shield. The builders create widgets and store pointers
 * to them in the NavigationCanvas and in the components they add, which drive the display from
 * then on. AddTabSlot and BuildTabBar fill two lists that are matched by position, so slots must
 * be added in the order of the Tab enum. The bars' content stays inside the safe area, while their
 * backgrounds reach past it.
 */
#include "lobby/frame/frame_builder.h"

#include <array>

#include "engine/text/format.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/look/widgets.h"
#include "foundation/screen/safe_area.h"
#include "lobby/frame/character_info.h"
#include "lobby/frame/navigation_button_ui.h"
#include "lobby/frame/navigation_canvas.h"
#include "lobby/frame/navigation_panel_ui.h"
#include "lobby/frame/property_info.h"
#include "lobby/widgets/scroll_rect_btn.h"
#include "lobby/widgets/scrolling_background.h"
#include "lobby/widgets/tap_shield.h"

namespace crystalhold {
namespace {

// The bars and AddTabSlot share these heights, so a page keeps clear of the bars when one of them
// changes.
constexpr float topBarHeight = 170;
constexpr float tabBarHeight = 170;

/// The selected tab stands this far above the bar.
constexpr float tabRise = 40;

/// A bar's background runs on this far beyond the safe area, to the screen's edge.
constexpr float bleed = 1000;

// Indexed by Tab, so the order must follow the enum. A tab added there without a caption here
// would leave a null entry at the end.
constexpr std::array<const char*, TabCount> tabCaptions{"lobby_tab_store", "lobby_tab_deck", "lobby_tab_battle",
                                                        "lobby_tab_challenge", "lobby_tab_talents"};

/// Answers the bar's content, which is as wide as the reference layout.
Widget EdgeBar(Widget bar, std::string_view sprite, const Insets& overhang) {
    // A negative inset pushes that edge outwards, past the bar's own rectangle.
    bar.Child("Background").Inset(overhang).Sliced(UiSprite(sprite)).BlockPointer();
    return bar.Child("Content").Width(Canvas::referenceSize.x);
}

void BuildProfile(Widget box) {
    auto& profile = box.Add<CharacterInfo>();
    profile.characterIcon = Icon(box, "Hero/Portrait", 132).Left(132);

    // The left inset of 140 clears the portrait, which is 132 wide, and leaves a gap of 8.
    const Widget details = box.Child("Details").Inset({140, 0, 0, 0});
    profile.levelText = Label(details, "Level", Outlined(42).Aligned(anchor::left)).Top(50, 16).Inset({.left = 4});
    profile.expFillImage = FillOf(Bar(details, "Experience", BarColor::Gem).Top(42, 70));
}

/// A pill with the currency's icon over its left end. It converts to the amount's text.
Widget CurrencyBox(Widget parent, std::string name, PropertyType type, float rightMargin = 20) {
    const Widget box = parent.Child(std::move(name)).Height(110);
    const Widget pill = Panel(box, "Pill", PanelStyle::Pill).Height(68).Inset({.left = 30});
    Label(pill, "Amount", Outlined(38)).Inset({52, 12, rightMargin, 12}).As<Text>().wraps = false;
    box.Child("Icon").At(anchor::left, {}, {84, 84}).Picture(AssetLoader::LoadPropertyIcon(type));
    return box;
}

// Relies on the child named "Icon" that CurrencyBox adds. The result of the search is used
// unchecked, so the two names must stay the same.
Transform* IconOf(Widget counter) {
    return &counter.object().Find("Icon")->transform();
}

void BuildCurrencies(Widget row, NavigationCanvas& navigation) {
    auto& info = row.Row({.spacing = 12}).Add<PropertyInfo>();
    navigation.propertyInfo = &info;

    // The two share one place, so energy that flies in on the talent tab still lands on a counter.
    const Widget shared = row.Child("EnergyOrTalent").Flex(1.3f);
    // The right margin of 72 keeps the amount clear of the plus button, which is 66 wide and
    // stands 2 from the edge.
    const Widget energy =
        CurrencyBox(shared, "AddEnergy", PropertyType::Energy, 72).OnClick(PropertyInfo::OnClickAddEnergy);
    navigation.energyTargetObject = IconOf(energy);
    info.energyObj = energy;
    info.staminaText = energy;
    RoundButton(energy, "Plus", ButtonColor::Green, "Icon/Plus", 66).Right(66, 2);
    info.staminaTimeText = Label(energy, "Countdown", Outlined(28).Colored(Theme::current().soft))
                               .Bottom(32, -14)
                               .Inset({.left = 80, .right = 60});

    // Starts hidden because the lobby opens on the stage tab. PropertyInfo::EnableTalentCoin later
    // shows either this counter or the energy.
    const Widget talent = CurrencyBox(shared, "TalentCoins", PropertyType::TalentCoin).Hidden();
    info.talentObj = talent;
    info.talentText = talent;

    const Widget dia = CurrencyBox(row, "Diamonds", PropertyType::Dia);
    navigation.diaTargetObject = IconOf(dia);
    info.diaText = dia;

    const Widget gold = CurrencyBox(row, "Gold", PropertyType::Gold).Flex(1.08f);
    navigation.goldTargetObject = IconOf(gold);
    info.goldText = gold;
}

// The index is the tab's place in the Tab enum. It picks the caption and the icon, and it decides
// whether the tab gets a lock.
NavigationButtonUI& BuildTabButton(Widget bar, int index) {
    const Widget tab =
        bar.Child(Format("Tab{0}", index)).Width(Canvas::referenceSize.x / float{TabCount}).Bottom(tabBarHeight);
    auto& button = tab.Add<NavigationButtonUI>();
    button.rect = tab;
    button.btn = &tab.Add<ScrollRectBtn>();
    button.onImage = UiSprite("Panel/TabSelected");
    button.offImage = UiSprite("Panel/Tab");
    // Both pointers name the same image: Flash uses one and Enlarge the other. The negative inset
    // carries the tab's background down beyond the safe area.
    button.tabImage = button.buttonImage = tab.Child("Background").Inset({.bottom = -bleed}).Sliced(button.offImage);

    const Widget content = tab.Child("Content").Column({.padding = {10, 8, 10, 8}});
    const Widget emblem = content.Child("Emblem");
    button.onObj = Icon(emblem, "Fx/Glow", 280).Tint(colors::white.WithAlpha(0.6f)).Hidden();
    // Outside version 1 the selected icon is enlarged by 1.7, from 108 to about 184, so it starts
    // smaller than the 124 of version 1, and the caption gets a taller box.
    const bool grows = AssetLoader::Version() != AssetVersion::Version1;
    const Widget icon = Icon(emblem, Format("Tab/{0}", index), grows ? 108 : 124);
    button.iconImage = icon;
    button.nameText =
        Caption(content, tabCaptions[index], Outlined(38).Aligned(anchor::bottom)).Height(grows ? 76 : 46).Hidden();

    // The grey tint and the lock match NavigationCanvas, which answers a tap on this tab with a
    // message instead of selecting it.
    if (index == ChallengeTab) Icon(icon.Tint({0.6f, 0.6f, 0.66f}), "Icon/Lock", 60).Move(42, -30);
    return button;
}

}  // namespace

void BuildLobbyBackdrop(Widget screen) {
    screen.Child("Backdrop").Stretched(UiSprite("Backdrop/Plain"));
    const Widget pattern = screen.Child("Pattern");
    pattern.Add<RawImage>().sprite = UiSprite("Backdrop/Tile");
    pattern.Add<ScrollingBackground>().scrollSpeed = 0.05f;
}

// The slot's index is its position in navigationPanels, so the order of the calls decides which
// button opens it. The group must be set before the component awakes, since its Awake hides the
// panel through cg.
TabSlot AddTabSlot(Widget screen, NavigationCanvas& navigation, std::string name) {
    const Widget panel = screen.Child(std::move(name)).Group();
    auto& visibility = panel.Add<NavigationPanelUI>();
    visibility.cg = panel;
    navigation.navigationPanels.push_back(&visibility);
    // The page ends 170 + 40 = 210 above the bottom, so a raised tab does not cover it.
    return {panel, SafeColumn(panel).Child("Page").Inset({.bottom = tabBarHeight + tabRise, .top = topBarHeight})};
}

void BuildTopBar(Widget screen, NavigationCanvas& navigation) {
    const Widget bar =
        EdgeBar(SafeRegion(screen).Child("TopBar").Top(topBarHeight), "Panel/TopBar", {-bleed, -8, -bleed, -bleed});
    // The profile ends at 16 + 280 = 296, and the currencies start at 306.
    BuildProfile(bar.Child("Profile").At(anchor::left, {16, 6}, {280, 132}));
    BuildCurrencies(bar.Child("Currencies").Inset({306, 12, 16, 0}), navigation);
}

void BuildTabBar(Widget screen, NavigationCanvas& navigation) {
    const Widget safe = screen.Child("SafeArea");
    safe.Add<SafeCanvas>();
    const Widget bar =
        EdgeBar(safe.Child("TabBar").Bottom(tabBarHeight), "Panel/TabBar", {-bleed, -bleed, -bleed, -6}).Row();
    navigation.navigationBar = bar;
    // Appending in index order pairs each button with the panel at the same position.
    for (int index = 0; index < TabCount; ++index) navigation.navigationBtns.push_back(&BuildTabButton(bar, index));
}

// The shield gets a screen canvas of its own, on the layer of the fly-ins, and so does not depend
// on the lobby's canvas.
void BuildTapShield(GameObject& scene) {
    const Widget front = Widget::ScreenCanvas(scene, "TapShield", layer::flyIns);
    front.Add<TapShield>().shieldObj = front.Child("Shield").Size(110, 110).BlockPointer().Hidden();
}

}  // namespace crystalhold
