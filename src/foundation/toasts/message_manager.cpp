#include "foundation/toasts/message_manager.h"

#include <algorithm>

#include "engine/core/live.h"
#include "engine/ui/graphics/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/toasts/view_message.h"

namespace crystalhold {

MessageManager* MessageManager::Instance() {
    return Live<MessageManager>::Get();
}

void MessageManager::Show(const std::string& message) {
    if (MessageManager* toasts = Instance()) toasts->Open(message, standardTime);
}

void MessageManager::Open(const std::string& message, float time) {
    const auto shows = [&message](const ViewMessage* row) {
        return row->object().activeSelf() && row->textMessage->text() == message;
    };
    if (viewMessages.empty() || std::ranges::any_of(viewMessages, shows)) return;

    viewMessages[_messageCount]->StartMessage(message, time);
    _messageCount = (_messageCount + 1) % viewMessages.size();
    AudioManager::Play(AudioManager::Warning);
}

void MessageManager::Close(std::string_view message) {
    for (ViewMessage* row : viewMessages) {
        if (row->object().activeSelf() && row->textMessage->text() == message) row->EndMessage();
    }
}

void MessageManager::Awake() {
    Live<MessageManager>::Claim(*this);
}

}  // namespace crystalhold
