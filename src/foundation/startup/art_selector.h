#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class Image;
class Text;

/// The title screen: it shows the logo and a timed loading bar, then sets the art version for the run and goes on to
/// that version's lobby.
class ArtSelector : public Component {
public:
    /// Two panels for choosing an art version and a stage by hand. They are hidden at start.
    GameObject* artVersionRoot = nullptr;
    GameObject* stageSelect = nullptr;

    GameObject* loading = nullptr;
    Image* titleImage = nullptr;
    Image* loadingFill = nullptr;
    Text* loadingText = nullptr;    ///< The percentage.
    Text* loadingString = nullptr;  ///< The word with its dots. Optional.

    /// 0, 1 and 2 choose art versions 1, 2 and 3. With any other value the title screen stays.
    int resourceVersion = 2;

    static ArtSelector* Instance();

    static void OnClickV1() { Choose(1); }
    static void OnClickV2() { Choose(2); }
    static void OnClickV3() { Choose(3); }

    /// Goes straight into the battle, without a stage start request.
    static void OnClickStage(int stageId);

private:
    void Awake() override;
    void Start() override { StartRoutine(Run()); }

    static void Choose(int version);

    Task<> Run();
    Task<> FillLoadingBar();
    Task<> AnimateLoadingText();
};

}  // namespace crystalhold
