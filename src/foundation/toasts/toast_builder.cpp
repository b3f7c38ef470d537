/*
 * Builds the toast canvas with its hidden rows, each a panel with a label and a `ViewMessage`, and
 * hands them to one `MessageManager`, which reuses them in turn.
 */
#include "foundation/toasts/toast_builder.h"

#include "foundation/look/widgets.h"
#include "foundation/toasts/message_manager.h"
#include "foundation/toasts/view_message.h"

namespace crystalhold {

void BuildToasts(GameObject& scene) {
    // Three rows of 130 and two gaps of 12 take 414 of the stack's 420.
    constexpr int rowCount = 3;

    const Widget screen = Widget::ScreenCanvas(scene, "Toasts", layer::toasts);
    const Widget stack = screen.Child("Rows").Size(940, 420).Move(0, 160).Column({.spacing = 12, .alignment = 0});
    std::vector<ViewMessage*> rows;
    for (int i = 0; i < rowCount; ++i) {
        const Widget row = Panel(stack, "Toast", PanelStyle::Toast).Height(ViewMessage::rowHeight).Clip().Hidden();
        auto& view = row.Add<ViewMessage>();
        view.rect = row;
        view.textMessage = Label(row, "Message", Outlined(44)).Height(106).Inset(40, 0);
        rows.push_back(&view);
    }
    screen.Add<MessageManager>().viewMessages = std::move(rows);
}

}  // namespace crystalhold
