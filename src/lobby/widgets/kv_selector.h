#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace crystalhold {

/// Shows one of a set of objects.
class KVSelector : public Component {
public:
    std::vector<GameObject*> panels;

    /// An index outside the set hides them all.
    void Show(int index) const {
        for (int position = 0; GameObject * panel : panels) panel->SetActive(position++ == index);
    }
};

}  // namespace crystalhold
