#include <algorithm>
#include <cmath>

#include "backend_client/core/kv_helper.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/render/texture.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/ui_tree.h"

namespace Korvane::PelGameV2::Core {
namespace {

using crystalhold::CancellationSource;

crystalhold::Task<> CallAfter(float seconds, std::function<void()> callback, std::shared_ptr<CancellationSource> cts) {
    if (!cts) throw std::invalid_argument("PushAfter needs a cancellation source");
    co_await crystalhold::Delay(seconds, cts->token());
    if (callback) callback();
}

}  // namespace

int KvHelper::GetRandomIndex(std::span<const float> randomArray) {
    if (randomArray.empty()) throw std::out_of_range("GetRandomIndex needs at least one weight");
    const float total = randomArray.back();
    if (!std::isfinite(total) || total <= 0) throw std::invalid_argument("GetRandomIndex needs a positive total");

    // A draw can be the total itself, which no entry exceeds.
    while (true) {
        const float draw = total * crystalhold::Random::shared().NextFloat();
        const auto found = std::ranges::find_if(randomArray, [draw](float weight) { return weight > draw; });
        if (found != randomArray.end()) return static_cast<int>(found - randomArray.begin());
    }
}

void KvHelper::PushAfter(int delayMilliSeconds, std::function<void()> callback,
                         const std::shared_ptr<CancellationSource>& cts) {
    crystalhold::Detach(CallAfter(static_cast<float>(delayMilliSeconds) / 1000, std::move(callback), cts));
}

crystalhold::Sprite KvHelper::TextureToSprite(const crystalhold::Texture& texture, const crystalhold::Rect& rect,
                                              Vec2 pivot) {
    const Vec2 textureSize(texture.size());
    const Vec2 corner = -pivot * rect.size();
    return {.texture = &texture,
            .uv = {rect.min / textureSize, rect.max / textureSize},
            .bounds = {corner, corner + rect.size()}};
}

void KvHelper::ReAssignShader(GameObject& obj) {
    for (const crystalhold::SpriteRenderer* renderer : obj.GetAll<crystalhold::SpriteRenderer>()) {
        crystalhold::Material* material = renderer->sharedMaterial.get();
        if (material && material->shader) material->shader = crystalhold::Shader::Find(material->shader->name);
    }
    for (GameObject* child : obj.children()) ReAssignShader(*child);
}

bool KvHelper::IsPointerOverUIObject(Vec2 pos) {
    return crystalhold::UiTree::current().Raycast(pos) != nullptr;
}

GameObject* KvHelper::FindChild(GameObject* go, std::string_view name, bool recursive) {
    return FindObject(go, name, recursive, [](const GameObject&) { return true; });
}

GameObject* KvHelper::FindObject(GameObject* go, std::string_view name, bool recursive,
                                 bool (*qualifies)(const GameObject&)) {
    if (!go) return nullptr;
    const auto matches = [&](const GameObject& object) {
        return (name.empty() || object.name() == name) && qualifies(object);
    };
    if (recursive && matches(*go)) return go;
    for (GameObject* child : go->children()) {
        if (!recursive) {
            if (matches(*child)) return child;
        } else if (child->activeSelf()) {
            if (GameObject* found = FindObject(child, name, true, qualifies)) return found;
        }
    }
    return nullptr;
}

}  // namespace Korvane::PelGameV2::Core
