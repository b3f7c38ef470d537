#pragma once

#include <vector>

#include "engine/core/component.h"

namespace crystalhold {

class NavigationButtonUI;
class NavigationPanelUI;
class PropertyInfo;
class RectTransform;

/// The tabs, from the left.
enum Tab { StoreTab, DeckTab, StageTab, ChallengeTab, TalentTab, TabCount };

/// The lobby's tab bar. Exactly one panel is shown at a time: the stage select at first, and again whenever the
/// player's record is loaded.
class NavigationCanvas : public Component {
public:
    std::vector<NavigationPanelUI*> navigationPanels;
    std::vector<NavigationButtonUI*> navigationBtns;  ///< At least as many as panels.
    RectTransform* navigationBar = nullptr;
    PropertyInfo* propertyInfo = nullptr;

    // Where flying rewards land.
    Transform* goldTargetObject = nullptr;
    Transform* diaTargetObject = nullptr;
    Transform* energyTargetObject = nullptr;
    Transform* equipTargetObject() const;

    static NavigationCanvas* instance();

    void Init() { Select(StageTab); }
    void OnClickNavigationButton(int index);

    /// Lets the selected button grow at the others' cost, in the art versions that do so.
    void SetNavigationBar(int index);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void Select(int index);
    void ShowOnly(int index);
};

}  // namespace crystalhold
