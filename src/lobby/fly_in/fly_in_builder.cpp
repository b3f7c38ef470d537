/*
 * Sets up the canvas of the reward fly-in and gives its manager the recipe for a single icon.
 * BuildIcon runs later, once per icon, and fills the fields that PropertyUI works with.
 */
#include "lobby/fly_in/fly_in_builder.h"

#include "foundation/look/theme.h"
#include "lobby/fly_in/property_ui.h"
#include "lobby/fly_in/reward_object_manager.h"

namespace crystalhold {
namespace {

void BuildIcon(GameObject& object) {
    const Widget root = Widget(object).Size(104, 104).Group();
    auto& icon = root.Add<PropertyUI>();
    icon.cg = root;

    // Both pictures are built for every icon; PropertyUI::Init activates the one that suits the
    // reward.
    const Widget property = root.Child("Property").Picture();
    icon.propertyObj = property;
    icon.propertyImage = property;

    const Widget item = root.Child("Item").Size(128, 128).Picture();
    icon.itemObj = item;
    icon.gradeImage = item;
    icon.iconImage = item.Child("Icon").Inset(12, 12).Picture();
}

}  // namespace

void BuildFlyIn(GameObject& scene) {
    Widget::ScreenCanvas(scene, "FlyIn", layer::flyIns).Add<RewardObjectManager>().iconTemplate = BuildIcon;
}

}  // namespace crystalhold
