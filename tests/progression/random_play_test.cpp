/*
 * Plays 4000 random requests against one player and checks the record after each of them. Moves
 * lists the kinds of request, and a move answers whether it was accepted, or nothing if that
 * cannot be told. The test compares the record before and after a refusal, the client with the
 * server, and the server with the disk, while the clock jumps and the game restarts in between.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/random.h"
#include "foundation/record/record_json.h"
#include "progression/controllers/character_controller.h"
#include "progression/controllers/equip_controller.h"
#include "progression/controllers/stage_controller.h"
#include "progression/controllers/talent_controller.h"
#include "progression/controllers/tower_controller.h"
#include "progression/controllers/user_play_controller.h"
#include "progression_test.h"

namespace crystalhold {
namespace {

class RandomPlayTest : public ProgressionTest {
protected:
    /// Makes one request and answers whether it was accepted; empty for a kind that does not tell.
    using Move = std::function<std::optional<bool>()>;

    static constexpr int unownedItem = 1'000'000;

    /// Mostly from 0 up to `end`, and sometimes just outside.
    int Any(int end) { return _dice.Range(-1, end + 1); }

    // With 3 items the index runs from -1 to 3, and both ends give the unowned id. An empty list
    // gives nothing else.
    int AnyItem() {
        const auto& items = client().equipList;
        const int index = Any(static_cast<int>(items.size()));
        return index >= 0 && index < std::ssize(items) ? items[index]->instanceId : unownedItem;
    }

    /// For a request that is silent when it is refused.
    bool Announces(Task<> request) {
        // Lines left from earlier moves would count as an acceptance.
        Announced();
        Await(std::move(request));
        return !Announced().empty();
    }

    // Used after a comma in the moves: the request is made first, then the queue runs, and the
    // empty answer is returned.
    std::nullopt_t Settled() {
        Settle();
        return std::nullopt;
    }

    // The arguments are drawn when a move is called, so the same entry asks for something new each
    // time. The position in the list is the move's number: an entry added or moved changes the
    // whole random sequence after it.
    std::vector<Move> Moves() {
        using Player = UserPlayController;
        return {
            [this] { return Announces(CharacterController::EquipItem(AnyItem())); },
            [this] { return Announces(CharacterController::UnequipItem(AnyItem())); },
            [this] { return Announces(CharacterController::EquipTower(Any(15))); },
            [this] { return Announces(CharacterController::UnequipTower(Any(15))); },
            [this] { return Announces(CharacterController::SwapTower(Any(15), Any(5))); },
            [this] { return Announces(EquipController::LevelUpEquip(AnyItem())); },
            [this] { return Announces(EquipController::LevelUpMaxEquip(AnyItem())); },
            [this] { return Announces(TowerController::LevelUpTower(Any(15))); },
            [this] { return Announces(TowerController::LevelUpMaxTower(Any(15))); },
            [this] { return Announces(TalentController::OpenTalent(Any(7))); },
            [this] { return Announces(TalentController::CloseTalent(Any(7))); },
            [this] { return Announces(StageController::GainStageWaveReward(Any(2), Any(2))); },
            [this] { return !Await(EquipController::GachaEquip(Any(2))).empty(); },
            [this] { return !Await(TowerController::GachaTower(Any(2))).empty(); },
            [this] { return Await(EquipController::MergeEquip(AnyItem(), {AnyItem(), AnyItem()})); },
            [this] { return Await(StageController::StartStage(Any(3))); },
            [this] { return Await(StageController::EndStage(Any(3), Any(300), Any(9), 1, Any(2) > 0)).state; },
            [this] { return Player::GainProperty(static_cast<PropertyType>(Any(11)), Any(15), Any(900)), Settled(); },
            [this] { return Player::BuyStamina(static_cast<PropertyType>(Any(2))), Settled(); },
            [this] { return Player::BuyDailyItem(Any(6)), Settled(); },
            [this] { return Player::RefreshDailyStore(), Settled(); },
            [this] { return Detach(Player::UpdateStamina()), Settled(); },
            [this] { return Detach(Player::UpdateDailyStore()), Settled(); },
        };
    }

    static void ExpectSoundRecord() {
        const UserPlayModel& user = server();
        EXPECT_GE(std::min({user.dia, user.gold, user.energy, user.scroll, user.talentCoin, user.exp}), 0);
        for (const auto& tower : user.towerList) EXPECT_GE(tower->cardCount, 0);

        // Starting with the empty slot lets a slot without an item pass below. It also makes the
        // insert fail for an item that carries that id, as it does for a duplicate.
        std::set<int> instanceIds{CharacterModel::emptySlot};
        for (const auto& item : user.equipList) EXPECT_TRUE(instanceIds.insert(item->instanceId).second);
        EXPECT_TRUE(instanceIds.contains(user.character.weaponInstanceId));
        EXPECT_TRUE(instanceIds.contains(user.character.armorInstanceId));
    }

    // A fixed seed, so a failure at some step can be repeated.
    Random _dice{20300115};
};

TEST_F(RandomPlayTest, TheRecordStaysSoundThroughRequestsRestartsAndClockJumps) {
    Given(R"({"dia":2000,"talentCoin":4})");
    const std::vector<Move> moves = Moves();
    std::vector<std::set<std::optional<bool>>> outcomes(moves.size());

    for (int step = 0; step < 4000 && !HasFailure(); ++step) {
        const int kind = _dice.Range(0, static_cast<int>(moves.size()));
        SCOPED_TRACE(testing::Message() << "step " << step << ", move " << kind);

        const std::string before = WriteRecord(server());
        const std::optional<bool> accepted = moves[kind]();
        // An empty answer does not equal false, so moves that cannot tell skip this check; writing
        // !accepted would include them.
        if (accepted == false) EXPECT_EQ(WriteRecord(server()), before);
        outcomes[kind].insert(accepted);

        ExpectCopiesAgree();
        ExpectSoundRecord();
        EXPECT_EQ(Stored("UserData"), LocalDummyServer::GetSaveData());

        // The clock can also go back, by up to 20,000 seconds, which puts stored times in the
        // future.
        if (step % 20 == 0) MoveClock(_dice.Range(-20'000, 60'000));
        if (step % 50 == 0) {
            // A start renews offers that are due, which would count as a difference.
            Await(UserPlayController::UpdateDailyStore());
            // The server's record is compared with what the next game's client has loaded, so the
            // whole way through the disk is covered.
            const std::string saved = WriteRecord(server());
            ASSERT_EQ(Log::unobservedCount(), 0);
            Restart();
            EXPECT_EQ(WriteRecord(client()), saved);
        }
    }

    // A kind that was never accepted, or never refused, has left one of its paths untested. If a
    // failure ended the loop early, kinds may fail here merely for want of steps.
    for (std::size_t kind = 0; kind < moves.size(); ++kind) {
        if (outcomes[kind].contains(std::nullopt)) continue;
        EXPECT_EQ(outcomes[kind].size(), 2) << "move " << kind << " was always accepted or always refused";
    }
}

}  // namespace

}  // namespace crystalhold
