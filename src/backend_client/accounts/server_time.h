#pragma once

#include <memory>

#include "backend_client/accounts/account.h"
#include "engine/text/date_time.h"

namespace Korvane::PelGameV2::WAS {

/// A game server's clock, which neither the device's clock setting nor the game's time scale can move.
///
/// It asks the server at once, runs on the engine's real time from then on, and asks again whenever the device's clock
/// has jumped by 5 seconds. A failed request is an unobserved error, and the next comes 5 seconds later. After
/// `KvWAS::RefreshCts` the clock runs on but never asks again. Copies are the same clock.
class KvWAS::ServerTime {
public:
    /// The account need not be loaded.
    explicit ServerTime(Account account);

    /// Whether `GetNow` rests on a time from the server. Until it does, it is early in year 1.
    bool IsSync() const;
    crystalhold::DateTime GetNow() const;

private:
    struct State;

    static Task<> ProcessServerTime(std::weak_ptr<State> clock);
    static Task<> SyncServerTime(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

}  // namespace Korvane::PelGameV2::WAS
