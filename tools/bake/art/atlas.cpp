/*
 * Packs the distinct pictures of each sprite group into pages, writes the pages as PNG files and
 * describes them in `atlas.json`. `BakeAtlas` builds a `GroupLayout` for each group, whose
 * constructor drops duplicates, renders and packs; after that the layout is only read. Page
 * numbers in the JSON run on across the groups of a version, while file names count from 0 within
 * a group. The versions are baked through `ParallelFor`.
 */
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

// The height limit of a page and the greatest width tried, in pixels.
constexpr int pageSide = 4096;
// Kept on each side of a picture, so neighbours lie at least 8 pixels apart.
constexpr int padding = 4;

// The rect covers the picture alone, without its padding.
struct Placement {
    std::size_t page = 0;
    Rect rect;
};

struct Packing {
    std::vector<Packer> pages;
    /// One for each picture.
    std::vector<Placement> placements;

    /// Fewer pages come first, since each is a break in a batch; then fewer texels.
    auto Cost() const {
        std::size_t texels = 0;
        for (const Packer& page : pages) texels += static_cast<std::size_t>(page.usedWidth()) * page.usedHeight();
        return std::pair(pages.size(), texels);
    }
};

/// Every picture must fit a page of that width.
Packing Pack(const std::vector<Picture>& pictures, int pageWidth) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first. The index settles ties, because the sort is not stable and the stamps of
    // `WritePage` need the same input to give the same places.
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(-pictures[i].image.height, i); });

    Packing packing{.placements = std::vector<Placement>(pictures.size())};
    for (const std::size_t index : order) {
        const Image& image = pictures[index].image;
        // First fit: the open pages are tried in order, and a new one is opened when they all
        // refuse. The loop ends only if an empty page can take the picture.
        for (std::size_t page = 0;; ++page) {
            if (page == packing.pages.size()) packing.pages.emplace_back(pageWidth, pageSide);
            if (const auto at = packing.pages[page].Place(image.width + 2 * padding, image.height + 2 * padding)) {
                // A picture of 100 by 50 asks for 108 by 58; if that lands at 0,0, its rect is
                // 4,4,100,50.
                packing.placements[index] = {page, {at->x + padding, at->y + padding, image.width, image.height}};
                break;
            }
        }
    }
    return packing;
}

/// A few large pictures can leave half of a full-width page empty, so narrower pages are tried too.
Packing PackTightly(const std::vector<Picture>& pictures) {
    constexpr int widthStep = 256;
    int widest = 0;
    for (const Picture& picture : pictures) widest = std::max(widest, picture.image.width + 2 * padding);
    Packing best = Pack(pictures, pageSide);
    // The widths go from 3840 down in steps of 256. With a widest padded picture of 1000, the last
    // one tried is 1024, so each picture still fits across.
    for (int width = pageSide - widthStep; width >= widest; width -= widthStep) {
        Packing narrower = Pack(pictures, width);
        if (narrower.pages.size() > best.pages.size()) break;
        if (narrower.Cost() < best.Cost()) best = std::move(narrower);
    }
    return best;
}

/// The distinct pictures of one group, and where they lie on its pages.
class GroupLayout {
public:
    GroupLayout(const std::vector<Frame>& frames, const std::string& styleSheet, const fs::path& cache) {
        std::map<std::size_t, std::size_t> seen;
        std::vector<Frame> distinct;
        for (const Frame& frame : frames) {
            // `emplace` leaves an existing entry alone, so a repeated frame finds the index of the
            // first one like it. Fingerprints A, B, A give the picture indices 0, 1, 0.
            const auto [entry, isNew] = seen.emplace(Fingerprint(frame, styleSheet), distinct.size());
            if (isNew) distinct.push_back(frame);
            _pictureOfFrame.push_back(entry->second);
        }
        _pictures = RenderFrames(distinct, styleSheet, cache);

        for (std::size_t index = 0; index < distinct.size(); ++index) {
            const Image& image = _pictures[index].image;
            // Checked before packing, as `Pack` would open pages without end for such a picture.
            // With the padding, the longest side allowed is 4088.
            if (std::max(image.width, image.height) + 2 * padding > pageSide) {
                throw Error("sprite \"{}\" is larger than a page", distinct[index].path);
            }
        }
        _packing = PackTightly(_pictures);
        // The map is sorted by fingerprint, so the same pictures in the same places give the same
        // text.
        for (const auto& [fingerprint, index] : seen) {
            const auto& [page, rect] = _packing.placements[index];
            _fingerprint += fmt::format(" {}@{},{},{}", fingerprint, page, rect.x, rect.y);
        }
    }

    const std::vector<Packer>& pages() const { return _packing.pages; }
    /// Equal for two layouts whose pages look the same.
    const std::string& fingerprint() const { return _fingerprint; }

    // `firstPage` is the number of pages of all earlier groups. The pivot is counted in pixels
    // from the corner of the trimmed picture: with a box from -192, a pivot at 0, density 1 and 30
    // columns trimmed, its x is 192 - 30 = 162.
    Json Describe(const Frame& frame, std::size_t frameIndex, std::size_t firstPage) const {
        const Picture& picture = _pictures[_pictureOfFrame[frameIndex]];
        const auto& [page, rect] = _packing.placements[_pictureOfFrame[frameIndex]];
        Json sprite{{"page", firstPage + page},
                    {"rect", {rect.x, rect.y, rect.width, rect.height}},
                    {"pivot",
                     {(frame.pivotX - frame.box.x) * frame.density - picture.trimmedLeft,
                      (frame.pivotY - frame.box.y) * frame.density - picture.trimmedTop}},
                    {"density", frame.density}};
        // The key arises with the first `push_back`, so a sprite without a border has none.
        for (const double side : frame.border) sprite["border"].push_back(std::lround(side * frame.density));
        return sprite;
    }

    Image DrawPage(std::size_t page) const {
        Image image(_packing.pages[page].usedWidth(), _packing.pages[page].usedHeight());
        for (std::size_t index = 0; index < _pictures.size(); ++index) {
            const Placement& at = _packing.placements[index];
            if (at.page == page) Paste(image, _pictures[index].image, at.rect.x, at.rect.y, padding);
        }
        return image;
    }

private:
    std::vector<std::size_t> _pictureOfFrame;
    std::vector<Picture> _pictures;
    Packing _packing;
    std::string _fingerprint;
};

/// Encoding a page is the slowest step of a small change, so `stamp` remembers what the file was made of.
void WritePage(const GroupLayout& layout, std::size_t page, const fs::path& file, const fs::path& stamp) {
    // The fingerprint covers the whole group, so one changed picture renews all of the group's
    // pages. The path is included, so a stamp from a bake into another folder does not match.
    const std::string madeOf = file.string() + layout.fingerprint();
    if (fs::exists(file) && fs::exists(stamp) && ReadFile(stamp) == madeOf) return;
    WriteFile(file, EncodePng(layout.DrawPage(page)));
    // Written after the page: if the bake stops in between, the old stamp does not match and the
    // page is drawn again.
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
            // Must come before this group's pages are added, while `pages.size()` still counts the
            // earlier groups alone. After two earlier pages, this group's page 1 is described as
            // page 3.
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
