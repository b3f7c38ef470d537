/*
 * Builds the options popup: the volume rows above two links that share one row. The OptionUI on
 * the popup's root serves the close action and the rows.
 */
#include "lobby/options/options_builder.h"

#include "foundation/look/popup.h"
#include "foundation/look/volume_rows.h"
#include "lobby/options/option_ui.h"

namespace crystalhold {

void BuildOptionsPopup(Widget screen) {
    const PopupFrame popup = BuildPopup(screen, {.name = "Options", .size = {940, 670}, .titleKey = "lobby_options"});
    auto& options = popup.root.Add<OptionUI>();
    popup.OnClose([&options] { options.Close(); });

    const Widget body = popup.body.Column({.spacing = 40});
    VolumeRows(body, options);
    const Widget links = body.Child("Links").Height(130).Row({.spacing = 24});
    // The row is captured by value, and both links go through here to get the same look.
    const auto link = [links](std::string name, std::string key) {
        const Widget button = TextButton(links, std::move(name), ButtonColor::Blue, std::move(key), 38);
        // Keeps the caption on one line beside its neighbour.
        button.As<Text>().wraps = false;
        return button;
    };
    link("TermsOfService", "lobby_terms").OnClick(OptionUI::OnCickTermsOfService);
    link("PrivacyPolicy", "lobby_privacy").OnClick(OptionUI::OnCickPrivacyPolicy);
}

}  // namespace crystalhold
