#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace crystalhold {

class ViewMessage;

/// The scene's toasts: a ring of rows, each of which shows one short message for a while.
class MessageManager : public Component {
public:
    /// How long the game's toasts stay, in seconds.
    static constexpr float standardTime = 3;

    std::vector<ViewMessage*> viewMessages;

    /// Null in a scene without toasts.
    static MessageManager* Instance();

    /// Opens a toast for the standard time, if the scene has toasts, that answers what the player just did: it shows at
    /// once even while held, since it is the window's own answer.
    static void Show(const std::string& message);

    /// Does nothing while the same message is showing or waits. When all rows are in use, the oldest is cut short. For
    /// a toast that comes of itself, which waits while held.
    void Open(const std::string& message, float time);

    /// Ends at once the toast that shows the message, if any, for one that contradicts it; or drops it if it waits.
    void Close(std::string_view message);

    /// While any lives, a toast that comes of itself waits, and one that shows already goes and waits again: for a
    /// window whose words a toast would hide, each of which holds its own, and which may outlast its scene. When the
    /// last goes they come in the order they came, each for its whole time, in the scene that is up then, or in the
    /// next one that has toasts.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

private:
    void Awake() override;
    /// Shows what waits for no hold any more: a hold whose window went with the scene before let it go there.
    void Start() override;

    /// False while the same message shows or waits.
    bool IsNew(const std::string& message) const;
    void StartRow(const std::string& message, float time);

    /// Takes the toasts that show off the screen to wait, the oldest first.
    void HoldShowing();
    void ShowWaiting();

    std::size_t _messageCount = 0;  ///< The row that the next toast takes.
};

}  // namespace crystalhold
