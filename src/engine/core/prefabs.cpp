/*
 * Maps paths to builders and makes objects from them on request; an unknown path gives null.
 */
#include "engine/core/prefabs.h"

#include <map>

#include "engine/core/run_scoped.h"

namespace crystalhold {
namespace {

struct Catalogue {
    std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace

void Prefabs::Register(std::string path, Builder builder) {
    // Registering a path again replaces its builder.
    RunScoped<Catalogue>().builders[std::move(path)] = std::move(builder);
}

GameObject* Prefabs::Instantiate(std::string_view path, GameObject* parent) {
    const auto& builders = RunScoped<Catalogue>().builders;
    const auto found = builders.find(path);
    if (found == builders.end()) return nullptr;
    // Names the root after the last part of the path: "units/archer" gives "archer". Without a
    // slash rfind answers npos, and npos + 1 wraps to 0, which takes the whole path.
    return &GameObject::Build(std::string(path.substr(path.rfind('/') + 1)), found->second, parent);
}

bool Prefabs::Exists(std::string_view path) {
    return RunScoped<Catalogue>().builders.contains(path);
}

std::vector<std::string> Prefabs::Paths(std::string_view prefix) {
    std::vector<std::string> paths;
    // The map is ordered, so the paths come out sorted; an empty prefix matches them all.
    for (const auto& [path, builder] : RunScoped<Catalogue>().builders) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

}  // namespace crystalhold
