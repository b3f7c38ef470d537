#pragma once

#include <functional>

#include "engine/ui/inspection.h"
#include "foundation/record/user_play_model.h"
#include "progression/save/local_dummy_server.h"
#include "support/game_test.h"

namespace crystalhold {

/// Plays the lobby through the pointer.
class LobbyFixture : public GameTest {
protected:
    /// Starts on a new player's save that `edit` has changed.
    void LaunchWith(const std::function<void(UserPlayModel&)>& edit) {
        Launch();
        edit(*LocalDummyServer::data());
        LocalDummyServer::SaveData();
        Launch();
    }

    /// Leaves time for a request, and for a button to take taps again.
    template <class... Names>
    void Tap(const Names&... controls) {
        ((game().Tap(controls), game().RunFor(0.4f)), ...);
    }

    /// Twice on the same spot, whatever is there by the second time.
    void DoubleTap(std::string_view control) {
        const Vec2 spot = GameDriver::PointOf(control);
        game().Tap(spot);
        game().RunFor(0.1f);
        game().Tap(spot);
        game().RunFrames(4);
    }

    static void ExpectLegibleTexts() {
        for (const TextReport& text : VisibleTexts()) {
            EXPECT_FALSE(text.overflows) << text.text;
            EXPECT_EQ(text.missingGlyphs, 0) << text.text;
            EXPECT_FALSE(text.text.find('{') != std::string::npos) << text.text;
        }
    }

    static UserPlayModel& record() { return UserPlayModel::main(); }
};

}  // namespace crystalhold
