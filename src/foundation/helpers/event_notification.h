#pragma once

#include "engine/core/event.h"
#include "engine/core/run_scoped.h"

namespace crystalhold {

/// Tells the lobby that the client copy of the player record has changed. The events carry nothing: a handler reads
/// `UserPlayModel::main()`. Components subscribe in `OnEnable`, with `Listen`.
class EventNotification {
public:
    static Event<>& OnUserLoadComplete() { return hub()._userLoadComplete; }
    /// Currencies or energy.
    static Event<>& OnPropertyChanged() { return hub()._propertyChanged; }
    /// The account's level or experience.
    static Event<>& OnCharacterInfoChanged() { return hub()._characterInfoChanged; }
    /// The items owned or worn.
    static Event<>& OnEquipChanged() { return hub()._equipChanged; }
    /// The towers owned, or the deck.
    static Event<>& OnTowerChanged() { return hub()._towerChanged; }
    static Event<>& OnDailyStoreChanged() { return hub()._dailyStoreChanged; }
    static Event<>& OnAdStoreChanged() { return hub()._adStoreChanged; }

    static void NotifyUserLoadComplete() { OnUserLoadComplete().Raise(); }
    static void NotifyPropertyChanged() { OnPropertyChanged().Raise(); }
    static void NotifyCharacterInfoChanged() { OnCharacterInfoChanged().Raise(); }
    static void NotifyEquipChanged() { OnEquipChanged().Raise(); }
    static void NotifyTowerChanged() { OnTowerChanged().Raise(); }
    static void NotifyDailyStoreChanged() { OnDailyStoreChanged().Raise(); }
    static void NotifyAdStoreChanged() { OnAdStoreChanged().Raise(); }

private:
    static EventNotification& hub() { return RunScoped<EventNotification>(); }

    Event<> _userLoadComplete;
    Event<> _propertyChanged;
    Event<> _characterInfoChanged;
    Event<> _equipChanged;
    Event<> _towerChanged;
    Event<> _dailyStoreChanged;
    Event<> _adStoreChanged;
};

}  // namespace crystalhold
