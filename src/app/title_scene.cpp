/*
 * Builds the title scene: persistent managers first, then the optional debug console, then the
 * title screen with its loading bar, art version row and stage row. One ArtSelector on the screen
 * is given pointers to these widgets, and the buttons call its static handlers. The toasts are
 * built last, on the root.
 */
#include "app/title_scene.h"

#include "app/debug_console.h"
#include "app/persistent_managers.h"
#include "engine/text/format.h"
#include "foundation/look/widgets.h"
#include "foundation/startup/art_selector.h"
#include "foundation/toasts/toast_builder.h"

namespace crystalhold {
namespace {

// Besides returning the panel, this stores the word, the percentage and the bar's fill in the
// selector, which needs them to show progress.
Widget LoadingPanel(Widget column, ArtSelector& title) {
    const Widget panel = column.Child("Loading").Bottom(150, 70).Inset(140, 0);
    title.loadingString = Label(panel, "Word", Outlined(44).Aligned(anchor::left)).Top(70).Left(400, 12);
    title.loadingText = Label(panel, "Percent", Outlined(44).Aligned(anchor::right)).Top(70).Right(300, 12);
    title.loadingFill = FillOf(Bar(panel, "Bar", BarColor::Gem).Bottom(56, 20));
    return panel;
}

// The name serves both as the object's name and as the text on the button.
void AddChoice(Widget row, const std::string& name, std::function<void()> choose) {
    const Widget button = PushButton(row, name, ButtonColor::Blue).OnClick(std::move(choose));
    Face(button).Child("Name").Write(name, Outlined(44));
}

Widget ArtVersionPanel(Widget column) {
    const Widget row = column.Child("ArtVersions").Bottom(130, 420).Inset(60, 0).Row({.spacing = 20});
    AddChoice(row, "Version1", &ArtSelector::OnClickV1);
    AddChoice(row, "Version2", &ArtSelector::OnClickV2);
    AddChoice(row, "Version3", &ArtSelector::OnClickV3);
    return row;
}

Widget StagePanel(Widget column) {
    const Widget row = column.Child("Stages").Bottom(130, 260).Inset(60, 0).Row({.spacing = 20});
    for (const int stageId : {0, 1, 2}) {
        // The id is captured by value because a click comes long after the loop has ended.
        AddChoice(row, Format("Stage{0}", stageId), [stageId] { ArtSelector::OnClickStage(stageId); });
    }
    return row;
}

}  // namespace

void BuildTitleScene(GameObject& root, const GameOptions& options) {
    BuildPersistentManagers(root);
    if (options.debugConsole) BuildDebugConsole(root);

    const Widget screen = Widget::ScreenCanvas(root, "Title");
    auto& title = screen.Add<ArtSelector>();
    // Options count art versions from 1 and the selector from 0, so the default 3 becomes 2.
    title.resourceVersion = options.artVersion - 1;

    Backdrop(screen, "Backdrop/Title");
    const Widget column = SafeColumn(screen);
    title.titleImage = Bobbing(column.Child("Logo").At(anchor::top, {0, -150}, {1000, 520}).Picture(), 10, 2.4f);
    title.loading = LoadingPanel(column, title);
    title.artVersionRoot = ArtVersionPanel(column);
    title.stageSelect = StagePanel(column);
    BuildToasts(root);
}

}  // namespace crystalhold
