#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class CharacterUnit;
class NexusUnit;
class StageManager;

/// Keeps the hero and the nexus.
class CharacterManager final : public Component {
public:
    void Initialize(StageManager& stageMgr) { _stageMgr = &stageMgr; }

    /// Null until placed.
    CharacterUnit* character() const { return _character; }
    NexusUnit* nexus() const { return _nexus; }

    /// Each replaces the unit that was placed before.
    void PlaceCharacter();
    void PlaceNexus(Vec2 position);

    void OnWaveEnd() const;
    void OnChangeCharacterMaxHp() const;
    void OnChangeNexusMaxHp() const;

private:
    StageManager* _stageMgr = nullptr;
    Handle<CharacterUnit> _character;
    Handle<NexusUnit> _nexus;
};

}  // namespace crystalhold
