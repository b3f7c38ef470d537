#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class Image;
class Text;

/// The profile box: the player's level and experience. What it shows trails the record, in the record's
/// `viewLevel` and `viewExp`, so that the bar fills with what was earned away from the lobby.
class CharacterInfo : public Component {
public:
    Image* characterIcon = nullptr;
    Text* characterName = nullptr;  ///< Optional: the id, which is 0 for everyone who has not logged in.
    Text* levelText = nullptr;
    Image* expFillImage = nullptr;

    static CharacterInfo* instance();

    void OnUserLoadComplete();
    void OnCharacterInfoChanged();

    /// Fills the bar up to the target, after any filling that is under way. A lower target is shown at once.
    void AddExp(int targetLevel, int targetExp) { StartTask(Fill(targetLevel, targetExp)); }

    /// For trying the bar out: they change the client copy only, and raise no event.
    static void AddExp_20();
    static void AddExp_200();
    static void AddExp_550();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    Task<> Fill(int targetLevel, int targetExp);
    void Draw(float maxExp) const;

    bool _processing = false;
};

}  // namespace crystalhold
