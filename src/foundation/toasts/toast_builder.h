#pragma once

namespace crystalhold {

class GameObject;

/// Gives a scene its toasts, on a canvas of their own in front of every popup.
void BuildToasts(GameObject& scene);

}  // namespace crystalhold
