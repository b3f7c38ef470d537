/*
 * Keeps a combatant's hit points, death, buffs and attached effects. Damage lowers the hit points,
 * tells the subclass through OnTakeDamage and then may lead to OnDie, while Die goes there
 * directly. Both paths set `isDead` before OnDie, which stops re-entrant calls from killing the
 * unit twice. OnDie and OnRelease both clear the buffs and then raise OnDisappear, so listeners
 * must bear hearing of the same unit again.
 */
#include "battle/units/unit_base.h"

#include <algorithm>

#include "battle/effects/effect_base.h"
#include "battle/screen/bitmap_font_manager.h"

namespace crystalhold {

namespace {

constexpr Vec2 damageNumberOffset{0, 0.7f};

}  // namespace

void UnitBase::TakeDamage(float value, UnitBase* attacker) {
    if (isDead || std::isnan(value)) return;
    // The fraction is dropped: a hit of 7.9 on 10 hit points leaves 3.
    const int damage = SaturateToInt(value);
    hp = SaturatingSubtract(hp, damage);

    if (value > 0) {
        if (BitmapFontManager* fonts = BitmapFontManager::Instance()) {
            fonts->CreateFont(GetPosition() + damageNumberOffset, damage, GetPosition(), EFontType::MonsterHitDamage,
                              -1);
        }
        OnTakeDamage(static_cast<float>(damage), attacker);
    }
    // OnTakeDamage may have led to further damage and death already, so the flag is tested and set
    // in one step and OnDie runs once.
    if (hp <= 0 && !std::exchange(isDead, true)) OnDie(attacker);
}

void UnitBase::Die(UnitBase* attacker) {
    if (std::exchange(isDead, true)) return;
    hp = 0;
    OnDie(attacker);
}

void UnitBase::OnRelease() {
    bufList.RemoveAllBuf();
    if (effectRoot != nullptr) ReleaseEffects(*effectRoot);
    OnDisappear.Raise(*this);
}

UnitBuf* UnitBase::AddBuf(UnitBufType type, float duration, float value, int maxDup) {
    return AddBuf(type, UnitBufDupCategory::None, duration, value, maxDup);
}

UnitBuf* UnitBase::AddBuf(UnitBufType type, UnitBufDupCategory category, float duration, float value, int maxDup) {
    // The null pointer is the only sign that a dead unit refused the buff, so callers check it
    // before using the result.
    return isDead ? nullptr : &bufList.AddBuf(*this, type, category, duration, value, maxDup);
}

UnitBuf* UnitBase::AddBufWithEffect(UnitBufType type, UnitBufDupCategory category, std::string_view effect,
                                    float duration, float value, int maxDup) {
    UnitBuf* buf = AddBuf(type, category, duration, value, maxDup);
    if (buf != nullptr) buf->SetEffect(effect);
    return buf;
}

UnitBuf* UnitBase::AddSpecialBuf(std::unique_ptr<UnitSpecialBuf> buf) {
    // For a dead unit the buff is destroyed with the parameter, since nobody has taken it over.
    return isDead ? nullptr : &bufList.AddSpecialBuf(*this, std::move(buf));
}

void UnitBase::SetKnockback(Vec2 power, float time) {
    // A new push replaces the one still running; the two do not add up.
    _knockbackPower = power;
    _knockbackTime = time;
}

void UnitBase::ReleaseEffects(const GameObject& pivot) {
    // A released effect leaves its parent.
    const std::vector children(pivot.children().begin(), pivot.children().end());
    for (const GameObject* child : children) {
        if (auto* effect = child->Get<EffectBase>()) effect->Release();
    }
}

void UnitBase::OnDie(UnitBase*) {
    bufList.RemoveAllBuf();
    OnDisappear.Raise(*this);
}

void UnitBase::ChangeMaxHp(int newMaxHp) {
    // From 60 of 100, a maximum of 150 gives 110 hit points, one of 80 leaves 60 and one of 50
    // cuts them to 50. `maxHp` must change last, because the increase is measured from the old
    // value.
    hp = newMaxHp > maxHp ? SaturatingAdd(hp, SaturatingSubtract(newMaxHp, maxHp)) : std::min(hp, newMaxHp);
    maxHp = newMaxHp;
}

}  // namespace crystalhold
