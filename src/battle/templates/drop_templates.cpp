#include "battle/templates/drop_templates.h"

#include "battle/drops/drop_item_object.h"
#include "battle/templates/template_parts.h"
#include "battle/units/battle_layers.h"

namespace crystalhold {
namespace {

/// World units. Wide enough that what a flier drops in the middle of a tower can be taken from its edge.
constexpr float pickUpRadius = 0.55f;

void BuildDrop(GameObject& root, const std::string& path) {
    root.Add<SortingGroup>(orders::standing);
    root.Add<CircleCollider>(pickUpRadius).SetMask(MaskOf(layers::playerTarget));
    root.Add<DropItemObject>().shadow = &AddSprite(root.AddChild("Shadow"), "Shadow/Drop", orders::shadow).object();
    AddSequence(root.AddChild("Picture"), {.path = path});
}

}  // namespace

void RegisterDropTemplates() {
    for (const DropItemType type : {DropItemType::Gold, DropItemType::Exp}) {
        const std::string path = "SpecialObject/" + std::string(TemplateOf(type));
        RegisterTemplate(path, [path](GameObject& root) { BuildDrop(root, path); });
    }
}

}  // namespace crystalhold
