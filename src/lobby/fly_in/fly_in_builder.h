#pragma once

namespace crystalhold {

class GameObject;

/// Gives the lobby its reward fly-in, on a canvas of its own in front of the popups.
void BuildFlyIn(GameObject& scene);

}  // namespace crystalhold
