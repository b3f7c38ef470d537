#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/screen/font_type.h"
#include "engine/core/game_object.h"

namespace crystalhold {

class BitmapFont;

/// Shows the battle's floating numbers from a fixed ring of objects. When all are in use the oldest is taken over, so
/// a crowd of hits costs no more than a ringful.
class BitmapFontManager final : public Component {
public:
    /// Parents that lift their numbers when several come in quick succession.
    std::vector<GameObject*> groups;

    /// At most one for each key and art version; a second is logged and left out.
    std::vector<FontType> fontTypes;

    /// Builds one number, with a BitmapFont on its root.
    Builder poolObj;
    int allocateCount = 100;

    /// Null outside the battle scene.
    static BitmapFontManager* Instance();

    /// Shows the whole part of `value`, and 0 for less. A negative `groupIndex` means no group. Throws
    /// std::out_of_range for a key without a font in this art version.
    void CreateFont(Vec2 position, double value, Vec2 attackerPos, EFontType key, int groupIndex);

    BitmapFont& PopObject();
    static void PushObject(BitmapFont& number);

private:
    void Awake() override;
    /// Lays out the numbers changed in this frame, which no one draws before; one that fails is logged, and the others
    /// are laid out all the same.
    void LateUpdate() override;

    void Allocate();
    void JoinGroup(const BitmapFont& number, std::size_t groupIndex);

    std::map<EFontType, FontType> _fontTypesDic;
    std::vector<BitmapFont*> _stack;
    std::size_t _stackIndex = 0;
    std::vector<BitmapFont*> _changed;  ///< Since the last layout; parts of the ring, which lives as long as this.
    std::int64_t _laidOutInFrame = -1;
    std::vector<double> _prevInstatiateTime;  ///< For each group, the game time of its last number.
};

}  // namespace crystalhold
