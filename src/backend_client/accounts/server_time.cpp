#include "backend_client/accounts/server_time.h"

#include <cmath>

#include "backend_client/core/kv_helper.h"
#include "backend_client/transport/session.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/platform/application.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using crystalhold::DateTime;
using crystalhold::Time;

constexpr double maxDriftSeconds = 5;
constexpr double retrySeconds = 5;

DateTime DeviceUtcNow() {
    return DateTime::FromSystemTime(crystalhold::Application::platform().now());
}

}  // namespace

struct KvWAS::ServerTime::State {
    /// How far the device's clock has moved against real time since the last sync. Before the first, it is all the time
    /// since year 1.
    double Drift() const {
        return (DeviceUtcNow() - lastReceiveStartTime).totalSeconds() - (Time::realTime() - lastSyncTime) -
               deltaSeconds;
    }

    bool IsSyncDue() const {
        return !isDoingRequest && Time::realTime() >= nextTryTime && std::abs(Drift()) >= maxDriftSeconds;
    }

    Account account;
    bool isSync = false;
    bool isDoingRequest = false;
    DateTime lastReceiveStartTime;  ///< What the server said at the last sync.
    double lastSyncTime = 0;        ///< Real time at the last sync.
    double deltaSeconds = 0;        ///< How far the device was ahead of the server at the last sync.
    double nextTryTime = 0;         ///< Real time.
};

KvWAS::ServerTime::ServerTime(Account account) : _state(std::make_shared<State>(State{.account = std::move(account)})) {
    crystalhold::Detach(ProcessServerTime(_state));
}

bool KvWAS::ServerTime::IsSync() const {
    return _state->isSync;
}

DateTime KvWAS::ServerTime::GetNow() const {
    return _state->lastReceiveStartTime.AddSeconds(Time::realTime() - _state->lastSyncTime);
}

Task<> KvWAS::ServerTime::ProcessServerTime(std::weak_ptr<State> clock) {
    const crystalhold::CancellationToken token = Session::Current().cts->token();
    while (!clock.expired()) {
        if (clock.lock()->IsSyncDue()) crystalhold::Detach(SyncServerTime(clock.lock()));
        co_await crystalhold::NextFrame(token);
    }
}

Task<> KvWAS::ServerTime::SyncServerTime(std::shared_ptr<State> state) {
    state->isDoingRequest = true;
    try {
        const std::string answer = co_await Get(state->account.User().BaseUrl() + "/serverTime");
        if (IsBlank(answer)) throw BackendError("[ServerTime] The answer holds no time");
        state->lastReceiveStartTime = Core::KvHelper::GetDateTimeByIsoString(answer);
    } catch (...) {
        state->isDoingRequest = false;
        state->nextTryTime = Time::realTime() + retrySeconds;
        throw;
    }
    state->isDoingRequest = false;
    state->isSync = true;
    state->lastSyncTime = Time::realTime();
    state->deltaSeconds = (DeviceUtcNow() - state->lastReceiveStartTime).totalSeconds();
}

}  // namespace Korvane::PelGameV2::WAS
