#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace crystalhold {

/// Keeps a handler subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> connected) : _connected(std::move(connected)) {}
    Subscription(Subscription&&) = default;
    ~Subscription() { Reset(); }

    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        _connected = std::move(other._connected);
        return *this;
    }

    void Reset() {
        if (_connected) *std::exchange(_connected, nullptr) = false;
    }

    explicit operator bool() const { return _connected != nullptr; }

private:
    std::shared_ptr<bool> _connected;
};

/// Calls its handlers in the order in which they subscribed. Handlers may subscribe, unsubscribe and raise freely: one
/// added during a raise waits for the next, and one removed during a raise is not called any more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        Bind(std::move(handler));
        return Subscription({_slots.back(), &_slots.back()->connected});
    }

    /// Subscribes for the event's whole life: for wiring the parts of one prefab or scene, which die together.
    void Bind(Handler handler) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->connected; });
        _slots.push_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    }

    void Raise(Args... args) const {
        const auto snapshot = _slots;
        for (const auto& slot : snapshot) {
            if (slot->connected) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Handler handler;
        bool connected = true;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace crystalhold
