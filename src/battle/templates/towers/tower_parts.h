#pragma once

#include <functional>
#include <optional>

#include "battle/templates/template_parts.h"
#include "battle/towers/renderers/tower_renderer.h"
#include "battle/towers/tower.h"
#include "battle/units/unit_targetter.h"

namespace crystalhold {

/// How a tower's attack is drawn.
struct AttackClipDef {
    int framePerSec = 15;
    Play play = Play::Once;  ///< One that plays once returns to idle by itself.
    std::optional<int> damageFrame;
};

/// Assembles one tower on its root. The sprites lie under "Tower/`resource`", with their pivots on the footprint's
/// centre.
class TowerParts {
public:
    TowerParts(Tower& tower, std::string resource);

    /// The tower blocks that many cells: it sorts among the units, and breaks a log that rolls into it. Without this
    /// it lies flat under them.
    void AddBody(Vec2 cells) const;

    /// Only a body that breaks logs, for a tower that lies flat.
    void AddObstacle(Vec2 cells) const;

    /// The trigger in which the tower finds its targets.
    template <std::derived_from<Collider> Shape>
    Shape& AddRange() const {
        GameObject& range = _tower.object().AddChild("Range");
        Shape& shape = range.Add<Shape>();
        _tower.targetter = &range.Add<UnitTargetter>();
        return shape;
    }

    /// A renderer with the idle picture alone.
    template <std::derived_from<TowerRenderer> Renderer = TowerRenderer>
    Renderer& AddIdleLook() const {
        auto& renderer = _look.Add<Renderer>();
        _tower.turretRenderer = &renderer;
        renderer.idle = &AddSequence(_look.AddChild("Idle"), Clip("Idle", idleFramePerSec));
        return renderer;
    }

    template <std::derived_from<TowerRenderer> Renderer = TowerRenderer>
    Renderer& AddLook(const AttackClipDef& attack = {}) const {
        auto& renderer = AddIdleLook<Renderer>();
        AddAttackClip(attack);
        return renderer;
    }

    /// A look with a head that turns, and recoils in time with the attack clip.
    void AddTurretLook(const AttackClipDef& attack = {}) const;

    /// A hidden child of `parent` that plays a clip of this tower whenever it is shown, and then hides again.
    GameObject& AddFlourish(GameObject& parent, std::string_view clipName, int framePerSec, int order) const;

    ClipDef Clip(std::string_view clipName, int framePerSec, Play play = Play::Loop) const;
    std::string PathOf(std::string_view spriteName) const;

    /// What is drawn on it sorts with the tower, as one.
    GameObject& look() const { return _look; }

private:
    static constexpr int idleFramePerSec = 8;

    void AddAttackClip(const AttackClipDef& attack) const;
    Direction8Renderer& AddHead(std::string_view motion, int framePerSec, Play play) const;

    Tower& _tower;
    std::string _resource;
    GameObject& _look;
};

/// Registers the template and the preview of the tower whose row names `resource`.
void RegisterTowerAndPreview(std::string_view resource, const Builder& builder);

template <std::derived_from<Tower> T>
void RegisterTower(const std::string& resource, void (*assemble)(T& tower, const TowerParts& parts)) {
    RegisterTowerAndPreview(resource, [resource, assemble](GameObject& root) {
        T& tower = root.Add<T>();
        assemble(tower, TowerParts(tower, resource));
    });
}

}  // namespace crystalhold
