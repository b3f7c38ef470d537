/*
 * Checks the baked sound of each art version by measuring its samples. ReadClip splits a WAV file
 * into one list of samples per channel, and Peak gives the loudest of them. Effects must be mono,
 * short and quiet at both ends; music must be stereo, long and fit to repeat without a break.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/resources.h"

namespace crystalhold {
namespace {

constexpr int sampleRate = 44100;

// The literals are joined into one string that is split at spaces, so each line but the last needs
// its closing space. Without it two names would merge into one clip that does not exist.
constexpr const char* effectNames =
    "Build_Complete Build_Click Build_Complete_Fail Victory_Board Nexus_Hit Nexus_Die Defeat_Board Upgrade_Get "
    "Upgreade_Effect Upgrade_Click Monster_Die Player_Attack Minigun_Attack Log_Attack Cutter_On Fire_Attack "
    "Spike_Attack Gas_Attack Gas_Hit Hook_Attack Freeze_Attack Coin_Gain Missile_Attack Missile_Hit Sniper_Attack "
    "Electric_Attack Electric_Hit Gravity_Attack TowerBuff_Attack CharBuff_Attack Bomb_Count Bomb_Explosion "
    "WeaponMelee_Attack WeaponStun_Attack WeaponPene_Attack WeaponRange_Attack Click Click2 GachaSlot GachaSlot2 "
    "PropertyDrop Upgrade Warning Reward Reward2";

using Samples = std::vector<float>;

/// The channels of a baked clip; none when it is missing.
std::vector<Samples> ReadClip(int version, std::string_view path) {
    // Offsets in a plain WAV header: the channel count stands at byte 22, and the samples start at
    // 44 when no further chunk comes before them.
    constexpr std::size_t channelCountAt = 22;
    constexpr std::size_t dataAt = 44;
    std::ostringstream stream;
    stream << std::ifstream(Resources::DefaultFolder() / fmt::format("Version{}/{}.wav", version, path),
                            std::ios::binary)
                  .rdbuf();
    const std::string file = stream.str();
    // A file that cannot be opened leaves the text empty and ends here. The callers then fail on
    // the number of channels before they touch a sample.
    if (file.size() <= dataAt) return {};

    std::vector<std::int16_t> interleaved((file.size() - dataAt) / 2);
    std::memcpy(interleaved.data(), &file[dataAt], interleaved.size() * 2);
    // Samples of the channels alternate: in stereo, 0, 2, 4 go to the left and 1, 3, 5 to the
    // right. Dividing by 32768 maps them to -1 up to just under 1.
    std::vector<Samples> channels(file[channelCountAt]);
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        channels[i % channels.size()].push_back(interleaved[i] / 32768.f);
    return channels;
}

float Peak(std::span<const float> samples) {
    // The range must not be empty, as minmax needs an element. For samples from -0.5 to 0.3 the
    // peak is 0.5.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

class ShippedSoundTest : public testing::TestWithParam<int> {};

TEST_P(ShippedSoundTest, EveryEffectIsShortAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    std::istringstream names(effectNames);
    for (std::string name; names >> name;) {
        SCOPED_TRACE(name);
        const std::vector<Samples> channels = ReadClip(GetParam(), "Sound/" + name);
        ASSERT_EQ(channels.size(), 1U);
        const Samples& samples = channels.front();
        EXPECT_LT(samples.size(), 4U * sampleRate);
        EXPECT_GT(Peak(samples), 0.08f);
        EXPECT_LT(Peak(samples), 0.9f);
        // A clip that starts or stops away from zero makes the speaker jump, which is heard as a
        // click. The tolerance is about 65 of the 32768 steps.
        EXPECT_NEAR(samples.front(), 0, 0.002f);
        EXPECT_NEAR(samples.back(), 0, 0.002f);
    }
}

TEST_P(ShippedSoundTest, TheMusicIsLongUnclippedAndLoopsWithoutAClickOrAGap) {
    for (const char* path : {"Music/outgame", "Music/ingame"}) {
        SCOPED_TRACE(path);
        const std::vector<Samples> channels = ReadClip(GetParam(), path);
        ASSERT_EQ(channels.size(), 2U);
        for (const std::span<const float> samples : channels) {
            // Stops the test on a short clip, since taking the last samples below requires that
            // many to exist.
            ASSERT_GE(samples.size(), 30U * sampleRate);
            EXPECT_GT(Peak(samples), 0.15f);
            EXPECT_LT(Peak(samples), 0.9f);

            // The step across the joint is no larger than those that lead up to it.
            const std::span<const float> ending = samples.last(sampleRate / 50);
            // The ending is a fiftieth of a second, 882 samples at 44100 a second.
            float largestStep = 0;
            for (std::size_t i = 1; i < ending.size(); ++i)
                largestStep = std::max(largestStep, std::abs(ending[i] - ending[i - 1]));
            EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
            // A silent ending would be heard as a gap at each repeat, even where the joint itself
            // is smooth.
            EXPECT_GT(Peak(ending), 0.01f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ArtVersions, ShippedSoundTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace crystalhold
