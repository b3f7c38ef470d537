#pragma once

#include <functional>

namespace crystalhold {

/// A social network's client library.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool isInitialized() const = 0;

    /// `onComplete` is called whether or not it worked. `onShown` tells when the library hides or shows the game.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool)> onShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace crystalhold
