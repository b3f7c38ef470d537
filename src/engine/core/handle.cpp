/*
 * Gives each living object a slot, and raises the slot's generation on release, so that older
 * handles no longer match when it is reused.
 */
#include "engine/core/handle.h"

namespace crystalhold {

Tracked::Tracked() {
    if (_freeSlots.empty()) {
        _slot = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(0);
    } else {
        _slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    ++_generations[_slot];
    _freeSlots.push_back(_slot);
}

}  // namespace crystalhold
