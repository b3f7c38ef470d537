#include "engine/render/sprite.h"

#include <deque>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/run_scoped.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/render/texture.h"
#include "engine/text/json.h"

namespace crystalhold {
namespace {

/// On a screen no higher than this, art is drawn at under two thirds of its size. Filtering would then skip texels and
/// shimmer, so the pages are halved, which also takes a quarter of the memory.
constexpr float smallScreenHeight = 1200;

struct Atlas {
    std::deque<Texture> pages;
    std::map<std::string, Sprite, std::less<>> sprites;  ///< By whole resource path.
};

struct SpriteLibrary {
    std::map<std::string, Atlas, std::less<>> atlases;
    std::map<std::string, SpriteFrames, std::less<>> clips;
};

[[noreturn]] void ThrowDamagedArt(const ResourceError& error) {
    throw std::runtime_error(std::string("Cannot load the art: ") + error.what());
}

/// `size` is the page's in texels, as its atlas gives it.
Bitmap LoadPage(const std::string& fileName, Vec2i size) {
    const auto file = Resources::FindFile(fileName);
    if (!file) ThrowDamagedArt(Resources::Missing(fileName));
    Bitmap page;
    try {
        page = Bitmap::LoadPng(*file);
    } catch (const std::runtime_error&) {
        // The decoder's own words say where it stopped, not what is wrong with the file.
        ThrowDamagedArt({*file, "it is not a whole PNG image"});
    }
    // Sprites are placed by texel, so a page of another size would show pieces of the wrong pictures.
    if (page.size != size) {
        ThrowDamagedArt({*file, fmt::format("it is {}x{} pixels, where its atlas says {}x{}", page.size.x, page.size.y,
                                            size.x, size.y)});
    }
    if (Screen::size().y <= smallScreenHeight) return page.Halved();
    return page;
}

/// The atlas measures in texels from the top left.
Sprite ReadSprite(const Json& entry, const Atlas& atlas) {
    const Texture& page = atlas.pages.at(entry.at("page"));
    const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
    const auto [pivotX, pivotY] = entry.at("pivot").get<std::array<float, 2>>();
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    const float density = entry.value("density", 1.0f);

    const Vec2 pageSize(page.size());
    const Vec2 size{width, height};
    const Vec2 corner{x, pageSize.y - y - height};
    const Vec2 pivot{pivotX, height - pivotY};
    return {.texture = &page,
            .uv = {corner / pageSize, (corner + size) / pageSize},
            .bounds = {-pivot / density, (size - pivot) / density},
            .border = {left / density, bottom / density, right / density, top / density}};
}

void ReadAtlas(const Json& index, const std::string& name, Atlas& atlas) {
    for (const auto& page : index.at("pages")) {
        const auto [width, height] = page.at("size").get<std::array<int, 2>>();
        const std::string fileName = name + "/" + page.at("file").get<std::string>();
        const Vec2i size{width, height};
        atlas.pages.emplace_back(size, [fileName, size] { return LoadPage(fileName, size); });
    }
    for (const auto& [key, entry] : index.at("sprites").items()) {
        atlas.sprites.emplace(name + "/" + key, ReadSprite(entry, atlas));
    }
}

void LoadAtlas(const std::string& name, Atlas& atlas) {
    std::optional<TextAsset> asset;
    try {
        asset = Resources::FindText(name + "/atlas");
        if (asset) ReadAtlas(ParseJson(asset->text), name, atlas);
    } catch (const ResourceError& error) {
        ThrowDamagedArt(error);
    } catch (const JsonError& error) {
        ThrowDamagedArt({asset->file, error.what()});
    } catch (const Json::exception&) {
        // The library's own words name its internals, not the file's.
        ThrowDamagedArt({asset->file, "it does not hold the pages and sprites of an atlas"});
    } catch (const std::out_of_range&) {
        ThrowDamagedArt({asset->file, "a sprite lies on a page that it does not list"});
    }
}

const Atlas& AtlasOf(std::string_view path) {
    const std::string name(path.substr(0, path.find('/')));
    auto& atlases = RunScoped<SpriteLibrary>().atlases;
    const auto [place, isNew] = atlases.try_emplace(name);
    if (!isNew) return place->second;
    try {
        LoadAtlas(name, place->second);
    } catch (...) {
        // Half an atlas would answer the next uses without an error: each of them must fail as this one did.
        atlases.erase(place);
        throw;
    }
    return place->second;
}

}  // namespace

Bitmap Sprite::ToBitmap() const {
    const Bitmap page = texture->Fetch();
    const Vec2i topLeft(glm::round(Vec2{uv.min.x, 1 - uv.max.y} * Vec2(page.size)));
    Bitmap bitmap(glm::min(Vec2i(glm::round(uv.size() * Vec2(page.size))), page.size - topLeft), {});
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) bitmap.at(x, y) = page.at(topLeft.x + x, topLeft.y + y);
    }
    return bitmap;
}

const Sprite* Sprites::Load(std::string_view path) {
    const auto& sprites = AtlasOf(path).sprites;
    const auto found = sprites.find(path);
    return found != sprites.end() ? &found->second : nullptr;
}

const SpriteFrames& Sprites::LoadFrames(std::string_view path) {
    auto& clips = RunScoped<SpriteLibrary>().clips;
    if (const auto known = clips.find(path); known != clips.end()) return known->second;

    SpriteFrames& frames = clips[std::string(path)];
    while (const Sprite* frame = Load(std::string(path) + "/" + std::to_string(frames.size()))) frames.push_back(frame);
    return frames;
}

std::vector<std::string> Sprites::Paths(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, sprite] : AtlasOf(prefix).sprites) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

}  // namespace crystalhold
