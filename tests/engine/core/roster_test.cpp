#include "engine/core/roster.h"

#include <array>
#include <memory>

#include <gmock/gmock.h>

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::Le;

struct Member {
    int id = 0;
    RosterSeat seat;
};

std::vector<int> VisitedIds(Roster<Member>& roster) {
    std::vector<int> ids;
    roster.Visit([&ids](const Member& member) { ids.push_back(member.id); });
    return ids;
}

TEST(RosterTest, GapsCloseWithoutAVisitAndKeepTheOrder) {
    Roster<Member> roster;
    Member first{.id = -1};
    roster.Join(first, first.seat);
    // A battle's worth of effects that come and go while nothing is drawn.
    for (int round = 0; round < 1000; ++round) {
        std::array<std::unique_ptr<Member>, 10> passing;
        for (int i = 0; i < 10; ++i) {
            passing[i] = std::make_unique<Member>();
            passing[i]->id = i;
            roster.Join(*passing[i], passing[i]->seat);
        }
    }
    Member last{.id = -2};
    roster.Join(last, last.seat);
    EXPECT_THAT(roster.entryCount(), Le(2 * 11 + 1));
    EXPECT_THAT(VisitedIds(roster), ElementsAre(-1, -2));
    EXPECT_EQ(roster.entryCount(), 2);
}

TEST(RosterTest, ANewcomerDuringAVisitWaitsAndLeaversAreSkippedWhateverTheirShare) {
    Roster<Member> roster;
    std::array<Member, 10> members;
    for (int i = 0; i < 10; ++i) {
        members[i].id = i;
        roster.Join(members[i], members[i].seat);
    }
    Member newcomer{.id = 10};
    std::vector<int> visited;
    roster.Visit([&](const Member& member) {
        visited.push_back(member.id);
        if (member.id != 0) return;
        // The gaps become most of the roster, and the join must still not move the entries that the visit walks.
        for (int i = 1; i < 8; ++i) members[i].seat.Leave();
        roster.Join(newcomer, newcomer.seat);
    });
    EXPECT_THAT(visited, ElementsAre(0, 8, 9));
    EXPECT_THAT(VisitedIds(roster), ElementsAre(0, 8, 9, 10));
}

TEST(RosterTest, AMemberThatRejoinsGoesToTheBackAndOneThatOutlivesItsRosterIsFree) {
    auto roster = std::make_unique<Roster<Member>>();
    std::array<Member, 3> members{{{.id = 0}, {.id = 1}, {.id = 2}}};
    for (Member& member : members) roster->Join(member, member.seat);
    roster->Join(members[0], members[0].seat);
    EXPECT_THAT(VisitedIds(*roster), ElementsAre(1, 2, 0));

    roster.reset();
    EXPECT_FALSE(members[1].seat.isTaken());
    members[1].seat.Leave();
}

}  // namespace
}  // namespace crystalhold
