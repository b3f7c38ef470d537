#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/temporary_folder.h"
#include "engine/platform/headless/simulation.h"
#include "engine/text/json.h"
#include "foundation/record/time_model.h"
#include "progression/pipeline/controller_base.h"
#include "support/captured_log.h"

namespace crystalhold {

/// A game of small tables and no scene, which keeps its save in a real folder and can be restarted.
///
/// - Towers 0 to 7 are normal, 8 to 12 rare, 13 and 14 legendary. A normal one leaves level 1 for 100 gold and 2 cards,
///   and level 2 for 200 and 4.
/// - Items 0 to 4 are weapons, 5 to 9 armours. Grade 0 ends at level 4 and merges with 1 + 1 materials, grade 1 at
///   level 6 with 1 + 0, and grade 2 is the top.
/// - Stages 0 to 2 cost 5 energy. Talents 0, 1 and 6 are normal; 5 raises the energy maximum and 2 a win's gold.
class ProgressionTest : public testing::Test {
protected:
    ProgressionTest() { Restart(); }
    void TearDown() override;

    /// Ends the running game, if any, and loads the player in a new one. The clock goes on.
    void Restart();

    /// Restarts with a stored text, under its right hash unless another is given.
    void RestartWithText(const std::string& text, std::optional<std::string> hash = {});

    /// Restarts with a preference changed and stored before the player loads, which the game itself holds back.
    void RestartStoringFirst(const std::string& key, int value);

    /// Restarts with the saved record changed by a JSON merge patch.
    void Given(const std::string& patch);

    /// Runs frames until the queue is empty.
    void Settle();

    template <class T>
    T Await(Task<T> request) {
        Settle();
        return request.TakeResult();
    }

    /// What the game has announced since the last call: events, lobby reactions and analytics.
    std::vector<std::string> Announced();

    void MoveClock(std::int64_t seconds) { game->platform().device.now += std::chrono::seconds(seconds); }

    static UserPlayModel& client() { return UserPlayModel::main(); }
    static UserPlayModel& server() { return *LocalDummyServer::data(); }

    /// The value that a preference has on the disk right now.
    std::string Stored(const std::string& key) const;
    /// All of them.
    Json StoredPreferences() const;

    /// The data folder, for a test that writes its files before a restart.
    const TemporaryFolder& folder() const { return _folder; }

    /// The client copy matches the server copy and shares no item with it, and its derived values are fresh.
    static void ExpectCopiesAgree();

    CapturedLog log;
    int expectedUnobservedErrors = 0;

private:
    void Boot();
    void Watch();
    void LoadPlayer();

    TemporaryFolder _folder;
    std::vector<std::string> _announced;
    std::uint64_t _seed = 0;

protected:
    std::optional<Simulation> game;  ///< Last, because its shutdown uses the members above.
};

/// Whether the rewards are exactly these pairs of type and amount.
inline auto RewardsAre(const std::vector<std::pair<PropertyType, int>>& expected) {
    const auto summarise = [](const std::vector<Reward>& rewards) {
        std::vector<std::pair<PropertyType, int>> pairs;
        for (const Reward& reward : rewards) pairs.emplace_back(reward.type, reward.amount);
        return pairs;
    };
    return testing::ResultOf(summarise, expected);
}

}  // namespace crystalhold
