/*
 * Puts short messages on a fixed ring of rows, and on a waiting list while a window holds them
 * back. `Show` goes straight to a row and `Open` heeds the holds, but both first ask `IsNew`. The
 * count of holds and the list are run-scoped, not members, so they outlast the scene's manager.
 * The first hold moves the showing toasts to the list; the end of the last one, or the start of
 * the next scene's manager, opens them again.
 */
#include "foundation/toasts/message_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/live.h"
#include "engine/core/run_scoped.h"
#include "engine/ui/graphics/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/toasts/view_message.h"

namespace crystalhold {
namespace {

struct Waiting {
    std::string message;
    float time = 0;
};

struct ToastsHeld {
    int holds = 0;                 ///< Of the windows open now.
    std::vector<Waiting> waiting;  ///< Oldest first.
};

}  // namespace

MessageManager* MessageManager::Instance() {
    return Live<MessageManager>::Get();
}

void MessageManager::Show(const std::string& message) {
    MessageManager* toasts = Instance();
    if (toasts != nullptr && toasts->IsNew(message)) toasts->StartRow(message, standardTime);
}

void MessageManager::Open(const std::string& message, float time) {
    if (!IsNew(message)) return;
    if (ToastsHeld& hold = RunScoped<ToastsHeld>(); hold.holds > 0) {
        hold.waiting.push_back({message, time});
    } else {
        StartRow(message, time);
    }
}

bool MessageManager::IsNew(const std::string& message) const {
    const auto shows = [&message](const ViewMessage* row) {
        return row->object().activeSelf() && row->textMessage->text() == message;
    };
    const auto waits = [&message](const Waiting& waiting) { return waiting.message == message; };
    // Without rows nothing is new, which also keeps `StartRow` from indexing an empty ring and
    // dividing by its size.
    return !viewMessages.empty() && !std::ranges::any_of(viewMessages, shows) &&
           !std::ranges::any_of(RunScoped<ToastsHeld>().waiting, waits);
}

void MessageManager::StartRow(const std::string& message, float time) {
    viewMessages[_messageCount]->StartMessage(message, time);
    _messageCount = (_messageCount + 1) % viewMessages.size();
    AudioManager::Play(AudioManager::Warning);
}

void MessageManager::Close(std::string_view message) {
    for (ViewMessage* row : viewMessages) {
        if (row->object().activeSelf() && row->textMessage->text() == message) row->EndMessage();
    }
    std::erase_if(RunScoped<ToastsHeld>().waiting,
                  [message](const Waiting& waiting) { return waiting.message == message; });
}

MessageManager::Hold::Hold() {
    if (RunScoped<ToastsHeld>().holds++ > 0) return;
    if (MessageManager* toasts = Instance()) toasts->HoldShowing();
}

MessageManager::Hold::~Hold() {
    // Nested holds just count down. With no manager in the scene the list stays as it is, for a
    // later `Start`.
    if (--RunScoped<ToastsHeld>().holds > 0) return;
    if (MessageManager* toasts = Instance()) toasts->ShowWaiting();
}

void MessageManager::HoldShowing() {
    // The ring's next row is its oldest.
    std::vector<Waiting> showing;
    // With three rows and `_messageCount` at 1, this visits rows 1, 2 and 0.
    for (std::size_t i = 0; i < viewMessages.size(); ++i) {
        ViewMessage* row = viewMessages[(_messageCount + i) % viewMessages.size()];
        if (!row->object().activeSelf()) continue;
        showing.push_back({row->textMessage->text(), row->time()});
        row->EndMessage();
    }
    std::vector<Waiting>& waiting = RunScoped<ToastsHeld>().waiting;
    waiting.insert(waiting.begin(), showing.begin(), showing.end());
}

void MessageManager::ShowWaiting() {
    // The list is emptied before the loop; otherwise `IsNew` would find each message still waiting
    // and `Open` would drop it.
    for (const Waiting& waiting : std::exchange(RunScoped<ToastsHeld>().waiting, {})) {
        Open(waiting.message, waiting.time);
    }
}

void MessageManager::Awake() {
    Live<MessageManager>::Claim(*this);
}

// Not in `Awake`, because the builder fills `viewMessages` after it has added the component.
void MessageManager::Start() {
    if (Instance() == this && RunScoped<ToastsHeld>().holds == 0) ShowWaiting();
}

}  // namespace crystalhold
