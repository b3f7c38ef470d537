/*
 * Checks which folder is chosen for the player's data and what is said when none can be made.
 * StopOf sets both environment variables, asks the platform and returns either the path or the
 * text of the error, so one comparison serves success and failure alike.
 */
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "engine/io/temporary_folder.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "support/scoped_variable.h"

namespace crystalhold {
namespace {

using testing::HasSubstr;

/// The line with which the search stops, or the folder found.
std::string StopOf(const std::optional<std::string>& dataHome, const std::optional<std::string>& home) {
    // An empty optional stands for a variable that is not set, which differs from one set to an
    // empty text.
    const ScopedVariable setData("XDG_DATA_HOME", dataHome);
    const ScopedVariable setHome("HOME", home);
    try {
        return SdlPlatform::UserDataFolder("crystalhold").string();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(UserDataFolder, AFolderThatCannotBeMadeIsNamedWithTheReasonInWordsForThePlayer) {
    const TemporaryFolder at;
    // A plain file where a folder is needed makes creation fail.
    at.Write("file", "");
    const std::string file = (at.path() / "file").string();

    EXPECT_EQ(StopOf(at.path().string(), std::nullopt), at.path().string() + "/crystalhold");
    // HOME would do here, but a full path in XDG_DATA_HOME that fails is reported instead of being
    // passed over.
    EXPECT_EQ(StopOf(file, at.path().string()),
              "The data folder " + file +
                  "/crystalhold cannot be made (Not a directory). Start the game with --data-dir and a folder of your "
                  "choice.");
    EXPECT_THAT(StopOf(std::nullopt, file), HasSubstr("The data folder " + file + "/.local/share/crystalhold cannot"));
    EXPECT_THAT(StopOf(std::nullopt, std::nullopt), HasSubstr("neither HOME nor XDG_DATA_HOME holds a full path"));
}

// By the convention of the variables, a value that is empty or relative is ignored, as if it were not set.
TEST(UserDataFolder, AnEmptyOrRelativeDataHomeOrHomeIsIgnored) {
    const TemporaryFolder home;
    const std::string usual = (home.path() / ".local/share/crystalhold").string();
    // The tilde is expanded by a shell, not by the environment, so "~/data" counts as relative
    // too.
    for (const char* dataHome : {"", "relative", "./here", "~/data"}) {
        SCOPED_TRACE(dataHome);
        EXPECT_EQ(StopOf(dataHome, home.path().string()), usual);
        EXPECT_TRUE(std::filesystem::is_directory(usual));
    }
    for (const char* relativeHome : {"", "relative"}) {
        SCOPED_TRACE(relativeHome);
        EXPECT_THAT(StopOf("", relativeHome), HasSubstr("neither HOME nor XDG_DATA_HOME holds a full path"));
    }
}

}  // namespace
}  // namespace crystalhold
