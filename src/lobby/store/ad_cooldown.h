#pragma once

#include <functional>

#include "engine/text/date_time.h"
#include "foundation/record/user_play_model.h"
#include "foundation/services/ads/ad_manager.h"

namespace crystalhold {

class Text;

/// A reward that an ad earns at most once in a while. The time of its last use is a field of the player record.
struct AdCooldown {
    DateTime UserPlayModel::* lastAt;
    int seconds;
    WatchAdsType reason;

    /// Shows the time left as minutes and seconds in `text`, which may be null, and answers whether there is any.
    bool Show(Text* text) const;

    /// Does nothing while it cools down. Otherwise shows the ad and, once that has paid out, calls `grant` and starts
    /// the wait. `grant` must send a request, whose end saves the new time; it may outlive the scene.
    void Watch(std::function<void()> grant) const;

private:
    TimeSpan Remaining() const;
    void Restart() const;
};

}  // namespace crystalhold
