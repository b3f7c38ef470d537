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

    /// Opens a toast for the standard time, if the scene has toasts.
    static void Show(const std::string& message);

    /// Does nothing while the same message is showing. When all rows are in use, the oldest is cut short.
    void Open(const std::string& message, float time);

    /// Ends at once the toast that shows the message, if any, for one that contradicts it.
    void Close(std::string_view message);

private:
    void Awake() override;

    std::size_t _messageCount = 0;  ///< The row that the next toast takes.
};

}  // namespace crystalhold
