/*
 * Reads the atlas description of art versions 1 to 3 from the installed assets. The versions must
 * name the same sprites, and their pages must stay within a memory budget.
 */
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/resources.h"

namespace crystalhold {
namespace {

nlohmann::json ReadAtlas(int version) {
    return nlohmann::json::parse(
        std::ifstream(Resources::DefaultFolder() / fmt::format("Version{}/atlas.json", version)));
}

TEST(ShippedAtlas, EveryVersionHoldsTheSameNames) {
    const auto names = [](int version) {
        const nlohmann::json atlas = ReadAtlas(version);
        std::set<std::string> paths;
        for (const auto& sprite : atlas.at("sprites").items()) paths.insert(sprite.key());
        return paths;
    };
    EXPECT_EQ(names(1), names(3));
    EXPECT_EQ(names(2), names(3));
}

TEST(ShippedAtlas, EveryVersionFitsTheTextureBudgetWithTheBattleOnOnePage) {
    // Counts the pages at four bytes a texel, whatever their size on disk. A 4096 by 4096 page
    // takes 67,108,864 bytes, so one fits and two do not.
    constexpr std::size_t budget = 128'000'000;
    constexpr std::size_t bytesPerTexel = 4;
    for (const int version : {1, 2, 3}) {
        const nlohmann::json atlas = ReadAtlas(version);
        std::size_t bytes = 0;
        for (const auto& page : atlas.at("pages")) {
            // A page of this name would mean that the battle's sprites had spilled onto a second
            // page.
            EXPECT_NE(page.at("file"), "battle1.png");
            bytes += page.at("size")[0].get<std::size_t>() * page.at("size")[1].get<std::size_t>() * bytesPerTexel;
        }
        EXPECT_LT(bytes, budget) << "version " << version;
    }
}

}  // namespace
}  // namespace crystalhold
