#include "bake/art/atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include <nlohmann/json.hpp>

#include "bake/art/packer.h"
#include "bake/art/renderer.h"
#include "bake/files.h"
#include "bake/parallel.h"

namespace crystalhold::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int largestPageSide = 4096;
constexpr int padding = 4;

struct Placement {
    std::size_t page = 0;
    Rect rect;
};

/// Rows fill a page's whole width first, so a small group wastes less on a page of half the side.
int PageSideFor(const std::vector<Picture>& pictures) {
    constexpr int half = largestPageSide / 2;
    int area = 0;
    for (const Picture& picture : pictures) {
        area += picture.image.width * picture.image.height;
        const bool tooLong = std::max(picture.image.width, picture.image.height) + 2 * padding > half;
        if (tooLong || area > half * half * 3 / 4) return largestPageSide;
    }
    return half;
}

/// The distinct pictures of one group, and where they lie on its pages.
class GroupLayout {
public:
    GroupLayout(const std::vector<Frame>& frames, const std::string& styleSheet, const fs::path& cache) {
        std::map<std::size_t, std::size_t> seen;
        std::vector<Frame> distinct;
        for (const Frame& frame : frames) {
            const auto [entry, isNew] = seen.emplace(Fingerprint(frame, styleSheet), distinct.size());
            if (isNew) distinct.push_back(frame);
            _pictureOfFrame.push_back(entry->second);
        }
        for (const auto& [fingerprint, index] : seen) _fingerprint += fmt::format("{}:{} ", fingerprint, index);
        _pictures = RenderFrames(distinct, styleSheet, cache);
        _pageSide = PageSideFor(_pictures);

        std::vector<std::size_t> order(_pictures.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(-_pictures[i].image.height, i); });
        _placements.resize(order.size());
        for (const std::size_t index : order) _placements[index] = Place(_pictures[index].image, distinct[index].path);
    }

    const std::vector<Packer>& pages() const { return _pages; }
    /// Equal for two layouts whose pages look the same.
    const std::string& fingerprint() const { return _fingerprint; }

    Json Describe(const Frame& frame, std::size_t frameIndex, std::size_t firstPage) const {
        const Picture& picture = _pictures[_pictureOfFrame[frameIndex]];
        const auto& [page, rect] = _placements[_pictureOfFrame[frameIndex]];
        Json sprite{{"page", firstPage + page},
                    {"rect", {rect.x, rect.y, rect.width, rect.height}},
                    {"pivot",
                     {(frame.pivotX - frame.box.x) * frame.density - picture.trimmedLeft,
                      (frame.pivotY - frame.box.y) * frame.density - picture.trimmedTop}},
                    {"density", frame.density}};
        for (const double side : frame.border) sprite["border"].push_back(std::lround(side * frame.density));
        return sprite;
    }

    Image DrawPage(std::size_t page) const {
        Image image(_pages[page].usedWidth(), _pages[page].usedHeight());
        for (std::size_t index = 0; index < _pictures.size(); ++index) {
            const Placement& at = _placements[index];
            if (at.page == page) Paste(image, _pictures[index].image, at.rect.x, at.rect.y, padding);
        }
        return image;
    }

private:
    Placement Place(const Image& image, const std::string& path) {
        const int width = image.width + 2 * padding;
        const int height = image.height + 2 * padding;
        if (std::max(width, height) > _pageSide) throw Error("sprite \"{}\" is larger than a page", path);
        for (std::size_t page = 0;; ++page) {
            if (page == _pages.size()) _pages.emplace_back(_pageSide);
            if (const auto rect = _pages[page].Place(width, height)) {
                return {page, {rect->x + padding, rect->y + padding, image.width, image.height}};
            }
        }
    }

    std::vector<std::size_t> _pictureOfFrame;
    std::vector<Picture> _pictures;
    std::vector<Placement> _placements;
    std::vector<Packer> _pages;
    int _pageSide = 0;
    std::string _fingerprint;
};

/// Encoding a page is the slowest step of a small change, so `stamp` remembers what the file was made of.
void WritePage(const GroupLayout& layout, std::size_t page, const fs::path& file, const fs::path& stamp) {
    const std::string madeOf = file.string() + layout.fingerprint();
    if (fs::exists(file) && fs::exists(stamp) && ReadFile(stamp) == madeOf) return;
    WriteFile(file, EncodePng(layout.DrawPage(page)));
    WriteFile(stamp, madeOf);
}

void BakeAtlas(const Job& job, int version) {
    const Library library(job.source / "art", version);
    std::map<std::string, std::vector<Frame>> groups;
    for (Frame& frame : ComposeFrames(library)) groups[frame.group].push_back(std::move(frame));

    const fs::path folder = job.VersionFolder(version);
    Json pages = Json::array();
    Json sprites = Json::object();
    for (const auto& [group, frames] : groups) {
        const GroupLayout layout(frames, library.styleSheet(), job.cache / folder.filename());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            sprites[frames[i].path] = layout.Describe(frames[i], i, pages.size());
        }
        for (std::size_t page = 0; page < layout.pages().size(); ++page) {
            const std::string file = fmt::format("{}{}.png", group, page);
            const Packer& packer = layout.pages()[page];
            pages.push_back({{"file", file}, {"size", {packer.usedWidth(), packer.usedHeight()}}});
            WritePage(layout, page, folder / file, job.cache / folder.filename() / (file + ".stamp"));
        }
    }
    WriteFile(folder / "atlas.json", Json{{"pages", pages}, {"sprites", sprites}}.dump());
}

}  // namespace

void BakeAtlases(const Job& job) {
    ParallelFor(artVersions.size(), [&](std::size_t index) { BakeAtlas(job, artVersions[index]); });
}

}  // namespace crystalhold::bake
