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
    TextButton(links, "TermsOfService", ButtonColor::Blue, "lobby_terms", 38).OnClick(OptionUI::OnCickTermsOfService);
    TextButton(links, "PrivacyPolicy", ButtonColor::Blue, "lobby_privacy", 38).OnClick(OptionUI::OnCickPrivacyPolicy);
}

}  // namespace crystalhold
