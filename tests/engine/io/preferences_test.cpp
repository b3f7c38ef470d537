#include "engine/io/preferences.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <ios>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/io/file_descriptor.h"
#include "engine/io/temporary_folder.h"
#include "engine/platform/headless/simulation.h"
#include "support/captured_log.h"
#include "support/faulty_disk.h"

namespace crystalhold {

void PrintTo(const KeptFile& kept, std::ostream* out) {
    *out << kept.file << " as " << kept.copy << " for reason " << static_cast<int>(kept.reason);
}

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Every entry of a folder with its text, so that a test can tell whether anything in it changed.
std::map<fs::path, std::string> Listing(const TemporaryFolder& folder) {
    std::map<fs::path, std::string> listing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
        listing[entry.path()] = entry.is_regular_file() ? folder.Read(entry.path()) : "(no file)";
    }
    return listing;
}

constexpr uid_t nobody = 65534;

/// Mounts a file system of 64 KiB on the folder, seen by this process alone, which must have one thread. Empty, or why
/// not. Without root, a namespace of its own makes the user root in it.
std::string MountSmallDisk(const fs::path& folder) {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (user != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("no namespace: ") + std::strerror(errno);
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
        return std::string("no namespace: ") + std::strerror(errno);
    }
    // Private, so that the mount does not spread to the rest of the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return std::string("no mount: ") + std::strerror(errno);
    }
    return {};
}

/// Empty when a child process can mount a disk of its own, or why not.
std::string WhyNoDiskOfItsOwn() {
    const TemporaryFolder probe;
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        const std::string reason = MountSmallDisk(probe.path());
        _exit(write(ends[1], reason.data(), reason.size()) < 0 ? 1 : 0);
    }
    close(ends[1]);
    std::array<char, 256> reason{};
    const ssize_t got = read(ends[0], reason.data(), reason.size());
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return got > 0 ? std::string(reason.data(), got) : std::string();
}

/// Runs `body` in a child process, which is ended if it hangs, and expects its standard error to hold `expected`. The
/// permissions under test deny the owner too, but root passes over them, so with `asAnotherUser` a root test gives the
/// child to a user who owns none of the files.
void ExpectInChild(const std::function<std::string()>& body, const std::string& expected, bool asAnotherUser) {
    EXPECT_EXIT(
        {
            alarm(10);
            if (asAnotherUser && geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
            std::fputs(body().c_str(), stderr);
            _exit(0);
        },
        testing::ExitedWithCode(0), HasSubstr(expected));
}

void ExpectAsAnotherUser(const std::function<std::string()>& body, const std::string& expected) {
    ExpectInChild(body, expected, true);
}

/// The line with which `Open` stops, or "opened".
std::string StopOf(const fs::path& folder) {
    try {
        Preferences().Open(folder);
        return "opened";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

class PreferencesTest : public testing::Test {
protected:
    std::unique_ptr<Preferences> Open() const {
        auto preferences = std::make_unique<Preferences>();
        preferences->Open(folder.path());
        return preferences;
    }

    static void Store(Preferences& preferences, int gold) {
        preferences.SetInt("gold", gold);
        preferences.Flush();
    }

    TemporaryFolder folder;
    CapturedLog log;
};

TEST_F(PreferencesTest, TheEngineStoresChangesAfterEachFrameAndOnExit) {
    {
        Simulation game;
        Preferences& preferences = RunScoped<Preferences>();
        preferences.Open(folder.path());
        preferences.SetString("name", "탑");
        preferences.SetInt("gold", 5);
        game.RunFrames(1);
        EXPECT_EQ(folder.Read("preferences.json"), "{\"name\":\"탑\",\"gold\":5}\n");

        preferences.SetFloat("volume", 0.45f);
        preferences.DeleteKey("gold");
    }
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetString("name"), "탑");
    EXPECT_EQ(reopened->GetFloat("volume"), 0.45f);
    EXPECT_EQ(reopened->GetInt("gold", -1), -1);
    EXPECT_EQ(reopened->GetFloat("name", 1), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndThePreviousOneUsed) {
    Store(*Open(), 1);
    Store(*Open(), 2);
    int number = 0;
    for (const char* damage : {"{\"gold\":", "", "[]"}) {
        std::filesystem::remove(folder.path() / "preferences.json");
        folder.Write("preferences.json", damage);
        const auto preferences = Open();
        EXPECT_EQ(preferences->GetInt("gold"), 1);
        Store(*preferences, 3);
        EXPECT_EQ(folder.Read("preferences.unreadable-" + std::to_string(++number) + ".json"), damage);
    }
    EXPECT_EQ(folder.Read("preferences.unreadable-1.json"), "{\"gold\":");
    EXPECT_EQ(log.Count("damaged and was kept"), 3);
    EXPECT_EQ(Open()->GetInt("gold"), 3);
}

// The saves to come would replace these files, so they are duplicated first, under names that nothing takes again.
TEST_F(PreferencesTest, AFileThatTheSavesWouldReplaceIsKeptAsideFirstAndTold) {
    using Reason = KeptFile::Reason;
    struct Case {
        const char* name;
        /// By name; "->X" makes a link to X in the folder. The saves write through none, nor change a file whose name
        /// is not the preferences'.
        std::map<std::string, std::string> files;
        int gold;  ///< As read at the start.
        std::vector<KeptFile> kept;
    };
    const std::string whole = "{\"gold\":1}";
    const std::vector<Case> cases{
        {"a first start", {}, -1, {}},
        {"no current file beside a previous one",
         {{"preferences.previous.json", whole}},
         -1,
         {{Reason::CurrentMissing, "preferences.previous.json", "preferences.kept-1.json"}}},
        {"no current file beside a damaged previous one",
         {{"preferences.previous.json", "[]"}},
         -1,
         {{Reason::CurrentMissing, "preferences.previous.json", "preferences.unreadable-1.json"}}},
        {"a damaged previous file beside a whole current one",
         {{"preferences.json", "{\"gold\":2}"}, {"preferences.previous.json", "{\"gold\":"}},
         2,
         {{Reason::PreviousDamaged, "preferences.previous.json", "preferences.unreadable-1.json"}}},
        {"both files damaged",
         {{"preferences.json", "{"}, {"preferences.previous.json", "nul"}},
         -1,
         {{Reason::CurrentDamaged, "preferences.json", "preferences.unreadable-1.json"},
          {Reason::PreviousDamaged, "preferences.previous.json", "preferences.unreadable-2.json"}}},
        {"a damaged current file, and a link to nowhere and a file at the first names",
         {{"preferences.json", "[]"},
          {"preferences.previous.json", whole},
          {"preferences.unreadable-1.json", "->nowhere"},
          {"preferences.unreadable-2.json", "{}"}},
         1,
         {{Reason::CurrentDamaged, "preferences.json", "preferences.unreadable-3.json"}}},
        {"a current file that is a link to a whole one",
         {{"preferences.json", "->elsewhere.json"}, {"elsewhere.json", "{\"gold\":2}"}},
         2,
         {}},
        {"links where the new file and the spare are written, to a file elsewhere and to nowhere",
         {{"preferences.json", "{\"gold\":2}"},
          {"preferences.tmp", "->elsewhere.json"},
          {"elsewhere.json", "{\"gold\":5}"},
          {"preferences.previous.tmp", "->nowhere"}},
         2,
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder at;
        for (const auto& [name, text] : test.files) {
            if (text.starts_with("->")) {
                fs::create_symlink(at.path() / text.substr(2), at.path() / name);
            } else {
                at.Write(name, text);
            }
        }
        const int keptBefore = log.Count(" was kept as ");
        {
            Preferences preferences;
            preferences.Open(at.path());
            EXPECT_EQ(preferences.GetInt("gold", -1), test.gold);
            EXPECT_EQ(preferences.keptFiles(), test.kept);
            EXPECT_EQ(preferences.folder(), at.path());
            Store(preferences, 7);
            Store(preferences, 8);
        }
        EXPECT_EQ(log.Count(" was kept as "), keptBefore + static_cast<int>(test.kept.size()));
        for (const KeptFile& kept : test.kept) EXPECT_EQ(at.Read(kept.copy), test.files.at(kept.file)) << kept.copy;
        EXPECT_TRUE(fs::is_symlink(at.path() / "preferences.unreadable-1.json") ||
                    !test.files.contains("preferences.unreadable-1.json"));
        EXPECT_FALSE(fs::is_symlink(at.path() / "preferences.json"));
        for (const auto& [name, text] : test.files) {
            if (text.starts_with("->") && !test.files.contains(text.substr(2))) {
                EXPECT_FALSE(fs::exists(at.path() / text.substr(2))) << name;
            } else if (!text.starts_with("->") && !name.starts_with("preferences.")) {
                EXPECT_EQ(at.Read(name), text) << name;
            }
        }

        Preferences again;
        again.Open(at.path());
        EXPECT_EQ(again.GetInt("gold"), 8);
        EXPECT_THAT(again.keptFiles(), testing::IsEmpty());
    }
}

// While saves keep failing, each start finds the same files again: each is kept once, and told at every start.
TEST_F(PreferencesTest, AFileKeptAsideAlreadyIsNotCopiedAgain) {
    using Reason = KeptFile::Reason;
    const std::string whole = R"({"gold":1})";
    const struct {
        const char* name;
        std::map<std::string, std::string> files;
        KeptFile kept;
        bool currentIsALink = false;  ///< To a file elsewhere, such as on a drive of its own, that holds its text.
    } cases[] = {
        {"a damaged current file",
         {{"preferences.json", "[]"}, {"preferences.previous.json", whole}},
         {Reason::CurrentDamaged, "preferences.json", "preferences.unreadable-1.json"}},
        {"a damaged current file that is a link elsewhere",
         {{"preferences.json", "[]"}, {"preferences.previous.json", whole}},
         {Reason::CurrentDamaged, "preferences.json", "preferences.unreadable-1.json"},
         true},
        {"a damaged previous file",
         {{"preferences.json", whole}, {"preferences.previous.json", "{"}},
         {Reason::PreviousDamaged, "preferences.previous.json", "preferences.unreadable-1.json"}},
        {"a previous file without a current one",
         {{"preferences.previous.json", whole}},
         {Reason::CurrentMissing, "preferences.previous.json", "preferences.kept-1.json"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder at;
        const TemporaryFolder elsewhere;
        for (const auto& [name, text] : test.files) at.Write(name, text);
        if (test.currentIsALink) {
            elsewhere.Write("save.json", test.files.at("preferences.json"));
            fs::remove(at.path() / "preferences.json");
            fs::create_symlink(elsewhere.path() / "save.json", at.path() / "preferences.json");
        }
        const int toldBefore = log.Count(" was kept as ");
        for (int start = 0; start < 3; ++start) {
            Preferences preferences;
            preferences.Open(at.path());
            EXPECT_EQ(preferences.keptFiles(), std::vector{test.kept});
        }
        EXPECT_EQ(Listing(at).size(), test.files.size() + 1);
        EXPECT_EQ(at.Read(test.kept.copy), test.files.at(test.kept.file));
        // A copy of its own, which stays whatever becomes of the file that a link leads to.
        EXPECT_FALSE(fs::is_symlink(at.path() / test.kept.copy));
        EXPECT_EQ(log.Count(" was kept as "), toldBefore + 3);
    }
}

// A save renames its new file over the current one, then a spare copy of the current one over the previous one. A kill
// can leave the spare behind; the next start finishes that save, or removes a spare that holds nothing new.
TEST_F(PreferencesTest, ASpareThatACutSaveLeftFinishesItsSaveOrGoes) {
    using Files = std::map<std::string, std::string>;
    const auto filesIn = [](const TemporaryFolder& at) {
        Files files;
        for (const fs::directory_entry& entry : fs::directory_iterator(at.path())) {
            files[entry.path().filename()] = at.Read(entry.path());
        }
        return files;
    };
    const std::string oldest = R"({"save":"1"})";
    const std::string older = R"({"save":"2"})";
    const std::string newest = R"({"save":"3"})";
    const std::string next = "{\"save\":\"4\"}\n";
    struct Case {
        const char* name;
        Files files;
        std::string previous;  ///< The previous value of "save" that the start gives.
        Files opened;          ///< After the start.
        Files saved;           ///< After one save.
    };
    const std::vector<Case> cases{
        {"a save cut between its renames",
         {{"preferences.json", newest}, {"preferences.previous.json", oldest}, {"preferences.previous.tmp", older}},
         "2",
         {{"preferences.json", newest}, {"preferences.previous.json", older}},
         {{"preferences.json", next}, {"preferences.previous.json", newest}}},
        {"a save cut before its first rename",
         {{"preferences.json", newest}, {"preferences.previous.json", oldest}, {"preferences.previous.tmp", newest}},
         "1",
         {{"preferences.json", newest}, {"preferences.previous.json", oldest}},
         {{"preferences.json", next}, {"preferences.previous.json", newest}}},
        {"a spare cut short",
         {{"preferences.json", newest},
          {"preferences.previous.json", oldest},
          {"preferences.previous.tmp", R"({"save":)"}},
         "1",
         {{"preferences.json", newest}, {"preferences.previous.json", oldest}},
         {{"preferences.json", next}, {"preferences.previous.json", newest}}},
        // It parses whole, and holds what the current file holds: the save was cut before it replaced anything.
        {"a spare cut just before its last line's end",
         {{"preferences.json", newest + "\n"},
          {"preferences.previous.json", oldest},
          {"preferences.previous.tmp", newest}},
         "1",
         {{"preferences.json", newest + "\n"}, {"preferences.previous.json", oldest}},
         {{"preferences.json", next}, {"preferences.previous.json", newest + "\n"}}},
        {"a spare without a current file",
         {{"preferences.previous.json", oldest}, {"preferences.previous.tmp", older}},
         "",
         {{"preferences.previous.json", oldest},
          {"preferences.previous.tmp", older},
          {"preferences.kept-1.json", oldest},
          {"preferences.kept-2.json", older}},
         {{"preferences.json", next},
          {"preferences.previous.json", oldest},
          {"preferences.kept-1.json", oldest},
          {"preferences.kept-2.json", older}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder at;
        for (const auto& [name, text] : test.files) at.Write(name, text);
        const int toldBefore = log.Count("left by a save cut short");
        Preferences preferences;
        preferences.Open(at.path());
        EXPECT_EQ(preferences.GetPreviousString("save"), test.previous);
        EXPECT_EQ(filesIn(at), test.opened);
        EXPECT_EQ(log.Count("left by a save cut short"),
                  toldBefore + (test.files.contains("preferences.json") ? 1 : 0));
        preferences.SetString("save", "4");
        preferences.Flush();
        EXPECT_EQ(filesIn(at), test.saved);
    }
    EXPECT_TRUE(log.errors.empty());
}

// The game makes its spare only as a plain file. Anything else at that name is no state of its own: a start passes it
// over, without reading it or stopping, and the save that follows removes it, or says once that it cannot keep the
// state before.
TEST_F(PreferencesTest, ASpareThatIsNoPlainFileIsPassedOver) {
    const TemporaryFolder elsewhere;
    const std::string foreign = R"({"save":"9"})";
    elsewhere.Write("foreign.json", foreign);
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool replaced;  ///< Whether a save takes its place, and the previous file moves on.
    } cases[] = {
        {"a link to a whole state elsewhere",
         [&](const fs::path& spare) { fs::create_symlink(elsewhere.path() / "foreign.json", spare); }, true},
        {"a named pipe", [](const fs::path& spare) { ASSERT_EQ(mkfifo(spare.c_str(), 0600), 0); }, true},
        {"a folder", [](const fs::path& spare) { fs::create_directory(spare); }, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder at;
        at.Write("preferences.json", R"({"save":"3"})");
        at.Write("preferences.previous.json", R"({"save":"1"})");
        const fs::path spare = at.path() / "preferences.previous.tmp";
        test.make(spare);
        const int errorsBefore = static_cast<int>(log.errors.size());

        Preferences preferences;
        preferences.Open(at.path());
        EXPECT_EQ(preferences.GetPreviousString("save"), "1");
        EXPECT_TRUE(preferences.keptFiles().empty());
        preferences.SetString("save", "4");
        preferences.Flush();
        preferences.SetString("save", "5");
        preferences.Flush();

        EXPECT_EQ(at.Read("preferences.json"), "{\"save\":\"5\"}\n");
        EXPECT_EQ(at.Read("preferences.previous.json"), test.replaced ? "{\"save\":\"4\"}\n" : R"({"save":"1"})");
        EXPECT_EQ(fs::exists(fs::symlink_status(spare)), !test.replaced);
        EXPECT_EQ(elsewhere.Read("foreign.json"), foreign);
        EXPECT_EQ(static_cast<int>(log.errors.size()), errorsBefore + (test.replaced ? 0 : 1));
    }
}

// A folder put in a file's place while the game runs: the saves go on or fail, and the log names what is in the way,
// once however often they meet it.
TEST_F(PreferencesTest, AFolderPutInAFilesPlaceIsToldOnceByItsName) {
    const struct {
        const char* file;
        bool saves;
        const char* told;  ///< After the file's path.
    } cases[] = {
        {"preferences.previous.json", true, " (Is a directory), so it stays as it was"},
        {"preferences.json", false, " (Is a directory), so preferences.previous.json stays as it was"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        const TemporaryFolder at;
        Preferences preferences;
        preferences.Open(at.path());
        preferences.SetInt("gold", 1);
        preferences.Flush();
        fs::remove(at.path() / test.file);
        at.Write(fs::path(test.file) / "inner", "{}");
        for (int gold = 2; gold <= 4; ++gold) {
            preferences.SetInt("gold", gold);
            preferences.Flush();
        }
        EXPECT_EQ(log.Count((at.path() / test.file).string() + test.told), 1);
        EXPECT_EQ(fs::exists(at.path() / "preferences.previous.tmp"), false);
        if (test.saves) EXPECT_EQ(at.Read("preferences.json"), "{\"gold\":4}\n");
        EXPECT_EQ(at.Read(fs::path(test.file) / "inner"), "{}");
    }
}

TEST_F(PreferencesTest, AFileOrFolderThatCannotBeUsedStopsTheGameWithTheReasonAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(const TemporaryFolder&)> arrange;
        fs::path data;  ///< The data folder, within the temporary one.
        /// With the temporary folder in place of {}.
        std::string stop;
        /// Takes rights away once the folder's listing is taken, from its owner too.
        std::function<void(const TemporaryFolder&)> deny = {};
    };
    const auto saved = [](const TemporaryFolder& at) {
        at.Write("preferences.json", "{\"gold\":2}");
        at.Write("preferences.previous.json", "{\"gold\":1}");
        chmod(at.path().c_str(), 0777);
    };
    // A saved folder whose file of that name is replaced by what `make` puts at its path, or by nothing.
    const auto inPlaceOf = [&](const char* file, std::function<void(const fs::path&)> make = {}) {
        return [&saved, file, make](const TemporaryFolder& at) {
            saved(at);
            fs::remove(at.path() / file);
            if (make) make(at.path() / file);
        };
    };
    const auto linkToDevice = [](const fs::path& at) { fs::create_symlink("/dev/zero", at); };
    const auto folderMode = [](mode_t mode) {
        return [mode](const TemporaryFolder& at) { chmod(at.path().c_str(), mode); };
    };
    const std::vector<Case> cases{
        {"a folder in the save's place",
         [&](const TemporaryFolder& at) {
             saved(at);
             fs::remove(at.path() / "preferences.json");
             at.Write("preferences.json/inner", "{}");
         },
         "", "The save {}/preferences.json cannot be read (Is a directory)"},
        {"a damaged save and a folder in the previous one's place",
         [&](const TemporaryFolder& at) {
             saved(at);
             at.Write("preferences.json", "{\"gold\":");
             fs::remove(at.path() / "preferences.previous.json");
             fs::create_directory(at.path() / "preferences.previous.json");
         },
         "", "The save {}/preferences.previous.json cannot be read (Is a directory)"},
        {"a data folder under a file", saved, "preferences.json/data",
         "The data folder {}/preferences.json/data cannot be made (Not a directory)"},
        {"a save that may not be read", saved, "", "The save {}/preferences.json cannot be read (Permission denied)",
         [](const TemporaryFolder& at) { chmod((at.path() / "preferences.json").c_str(), 0); }},
        {"a previous save that may not be read", saved, "",
         "The save {}/preferences.previous.json cannot be read (Permission denied)",
         [](const TemporaryFolder& at) { chmod((at.path() / "preferences.previous.json").c_str(), 0); }},
        {"a data folder that may not be opened", saved, "", "The data folder {} cannot be opened (Permission denied)",
         folderMode(0)},
        {"a damaged save in a folder that may not be written",
         [&](const TemporaryFolder& at) {
             saved(at);
             at.Write("preferences.json", "[]");
         },
         "", "The save preferences.json is damaged and cannot be kept aside in the data folder {} (Permission denied)",
         folderMode(0555)},
        // Reading a pipe would wait for a writer, and a device might never end.
        {"a pipe in the save's place",
         inPlaceOf("preferences.json", [](const fs::path& at) { mkfifo(at.c_str(), 0666); }), "",
         "The save {}/preferences.json cannot be read (Not a regular file)"},
        {"a link to a device in the save's place", inPlaceOf("preferences.json", linkToDevice), "",
         "The save {}/preferences.json cannot be read (Not a regular file)"},
        {"a link to a device in the previous save's place", inPlaceOf("preferences.previous.json", linkToDevice), "",
         "The save {}/preferences.previous.json cannot be read (Not a regular file)"},
        {"a previous save without a current one in a folder that may not be written", inPlaceOf("preferences.json"), "",
         "The save preferences.previous.json cannot be kept aside in the data folder {} (Permission denied)",
         folderMode(0555)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder at;
        test.arrange(at);
        const auto before = Listing(at);
        const fs::path data = test.data.empty() ? at.path() : at.path() / test.data;
        const std::string expected = fmt::format(fmt::runtime(test.stop), at.path().string());
        if (test.deny) test.deny(at);
        ExpectInChild([&] { return StopOf(data); }, expected, static_cast<bool>(test.deny));
        if (test.deny) {
            chmod(at.path().c_str(), 0700);
            for (const char* file : {"preferences.json", "preferences.previous.json"}) {
                chmod((at.path() / file).c_str(), 0600);
            }
        }
        EXPECT_EQ(Listing(at), before);
        chmod(at.path().c_str(), 0700);
    }
}

// On a disk that is really full: a small one of the test's own, mounted on the data folder for a child process alone.
TEST_F(PreferencesTest, AFullDiskLeavesTheLastStateAndTheWriteIsTriedAgain) {
    if (const std::string reason = WhyNoDiskOfItsOwn(); !reason.empty()) GTEST_SKIP() << reason;
    ExpectInChild(
        [&] {
            if (const std::string reason = MountSmallDisk(folder.path()); !reason.empty()) return reason;
            const auto preferences = Open();
            std::string told;
            const Subscription failed = preferences->saveFailed.Subscribe(
                [&](StorageFault fault) { told += fault == StorageFault::NoSpace ? "no space; " : "another fault; "; });
            const Subscription recovered = preferences->saveRecovered.Subscribe([&] { told += "recovered; "; });
            Store(*preferences, 1);
            const fs::path filler = folder.path() / "filler";
            {
                const FileDescriptor file(open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
                const std::string block(4096, 'x');
                while (write(file.get(), block.data(), block.size()) > 0) {
                }
            }
            for (int attempt = 0; attempt < 2; ++attempt) {
                Store(*preferences, 2);
                told += folder.Read("preferences.json") == "{\"gold\":1}\n" ? "kept; " : "changed; ";
                if (fs::exists(folder.path() / "preferences.tmp")) told += "left a part; ";
            }
            told += fmt::format("{} error logged; ", log.errors.size());
            fs::remove(filler);
            preferences->Flush();
            Store(*preferences, 3);
            return told + folder.Read("preferences.json");
        },
        "no space; kept; no space; kept; 1 error logged; recovered; {\"gold\":3}\n", false);
}

// Each reason as the player is told it; the file system's own refusals, and no injected ones.
TEST_F(PreferencesTest, AFailedSaveGivesItsReasonInEveryFrameUntilOneSucceeds) {
    // Four flushes of one change, mended after the second.
    const auto attempts = [](Preferences& preferences, int gold, const std::function<void()>& mend) {
        std::string told;
        const Subscription failed = preferences.saveFailed.Subscribe([&](StorageFault fault) {
            told +=
                std::array{"no space; ", "not allowed; ", "disk failed; ", "in the way; "}.at(static_cast<int>(fault));
        });
        const Subscription recovered = preferences.saveRecovered.Subscribe([&] { told += "recovered; "; });
        Store(preferences, gold);
        preferences.Flush();
        mend();
        preferences.Flush();
        preferences.Flush();
        return told;
    };

    // A folder where the new file is written, or where it is renamed to, is never removed or replaced, empty or not:
    // the failure lasts until it goes.
    int gold = 1;
    for (const char* inTheWay : {"preferences.tmp/inner", "preferences.tmp/", "preferences.json/inner"}) {
        SCOPED_TRACE(inTheWay);
        {
            const auto preferences = Open();
            Store(*preferences, ++gold);
            const fs::path made = folder.path() / inTheWay;
            fs::remove(made.parent_path());
            fs::create_directory(made.parent_path());
            if (made.has_filename()) std::ofstream{made};
            const auto mend = [&] { fs::remove_all(made.parent_path()); };
            EXPECT_EQ(attempts(*preferences, ++gold, mend), "in the way; in the way; recovered; ");
        }
        EXPECT_EQ(Open()->GetInt("gold"), gold);
    }

    // The data folder may be read but not written, by its owner too.
    chmod(folder.path().c_str(), 0555);
    ExpectAsAnotherUser(
        [&] {
            const auto preferences = Open();
            return attempts(*preferences, 10, [] {}) + "end";
        },
        "not allowed; not allowed; not allowed; not allowed; end");
    chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(Open()->GetInt("gold"), gold);
}

// A save is done once its file and the folder's names are on the disk: until then a power cut could bring back an older
// state without a word. On a disk of the test's own, whose faults the library that stands in for it gives.
TEST_F(PreferencesTest, ASaveIsDoneOnlyOnceItIsOnTheDisk) {
    const TemporaryFolder faults;  ///< Where the flag is that makes the folder's syncs fail.
    // What each flush told, and the gold in the current and previous files after it.
    const auto flushes = [&](Preferences& preferences, const std::function<void()>& change, int count) {
        std::string told;
        std::string event;
        const Subscription failed = preferences.saveFailed.Subscribe(
            [&](StorageFault fault) { event = fault == StorageFault::DiskFailed ? "disk failed" : "another fault"; });
        const Subscription recovered = preferences.saveRecovered.Subscribe([&] { event = "recovered"; });
        change();
        for (int flush = 0; flush < count; ++flush) {
            event = "saved";
            preferences.Flush();
            told += event;
            for (const char* file : {"preferences.json", "preferences.previous.json"}) {
                const fs::path path = folder.path() / file;
                told += fs::exists(path) ? " " + std::to_string(ParseJson(folder.Read(path)).value("gold", 0)) : " -";
            }
            if (fs::exists(folder.path() / "preferences.tmp")) told += " and a part";
            told += "; ";
        }
        return told;
    };
    const struct {
        const char* name;
        std::map<std::string, std::string> faults;
        std::function<std::string()> body;
        std::string expected;
    } cases[] = {
        // The renames are in place but not on the disk, and the state before stays the previous one.
        {"a folder that fails its syncs for two flushes",
         {},
         [&] {
             folder.Write("preferences.json", "{\"gold\":2}\n");
             folder.Write("preferences.previous.json", "{\"gold\":1}\n");
             const auto preferences = Open();
             faults.Write("fail", "");
             std::string told = flushes(*preferences, [&] { preferences->SetInt("gold", 3); }, 2);
             fs::remove(faults.path() / "fail");
             return told +
                    flushes(
                        *preferences, [] {}, 1) +
                    flushes(
                        *preferences, [&] { preferences->SetInt("gold", 4); }, 1) +
                    std::to_string(log.errors.size()) + " error logged";
         },
         "disk failed 3 2; disk failed 3 2; recovered 3 2; saved 4 3; 1 error logged"},
        // It would take the same empty answer for ever.
        {"a disk that writes nothing and gives no reason",
         {{"CRYSTALHOLD_EMPTY_WRITES", "1"}},
         [&] {
             const auto preferences = Open();
             return flushes(*preferences, [&] { preferences->SetInt("gold", 1); }, 2);
         },
         "disk failed - -; disk failed - -; "},
        // The next save would replace the file, and a copy that may not be on the disk is none.
        {"a folder that fails to sync a kept copy",
         {},
         [&] {
             faults.Write("fail", "");
             folder.Write("preferences.json", "[]");
             folder.Write("preferences.previous.json", "{\"gold\":1}");
             std::string stop = StopOf(folder.path());
             // The child's own folder.
             if (const std::size_t at = stop.find(folder.path().string()); at != std::string::npos) {
                 stop.replace(at, folder.path().string().size(), "X");
             }
             return stop + "; " + std::to_string(Listing(folder).size()) + " files";
         },
         "The save preferences.json is damaged and cannot be kept aside in the data folder X (Input/output error). The "
         "game has stopped and left its files as they were.; 2 files"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::map<std::string, std::string> settings = test.faults;
        settings.emplace("CRYSTALHOLD_FOLDER_SYNCS_FAIL_WHILE", (faults.path() / "fail").string());
        ExpectOnAFaultyDisk(settings, test.body, test.expected);
    }
}

// The reason that the player is told for each refusal of the system's.
TEST(StorageFault, IsTheReasonOfTheSystemsError) {
    const struct {
        int code;
        StorageFault fault;
    } cases[] = {
        {ENOSPC, StorageFault::NoSpace},   {EDQUOT, StorageFault::NoSpace},   {EACCES, StorageFault::NotAllowed},
        {EPERM, StorageFault::NotAllowed}, {EROFS, StorageFault::NotAllowed}, {EISDIR, StorageFault::InTheWay},
        {EEXIST, StorageFault::InTheWay},  {ENOTDIR, StorageFault::InTheWay}, {EIO, StorageFault::DiskFailed},
    };
    for (const auto& [code, fault] : cases) {
        EXPECT_EQ(StorageFaultOf({code, std::generic_category()}), fault) << std::strerror(code);
        EXPECT_EQ(StorageFaultOf({code, std::system_category()}), fault) << std::strerror(code);
    }
    // The same number means something else in another category.
    EXPECT_EQ(StorageFaultOf({EDQUOT, std::iostream_category()}), StorageFault::DiskFailed);
}

// In a folder with the sticky bit, a file of another user may not be replaced; nor may it be linked by one who may not
// write it, so the previous state is copied instead. Only root can give the files two owners.
TEST_F(PreferencesTest, AFailedSaveLeavesBothGenerationsAsTheyWereAndACopyStandsInForALink) {
    if (geteuid() != 0) GTEST_SKIP() << "Files of two owners need root";
    char guarded = '0';
    std::ifstream("/proc/sys/fs/protected_hardlinks") >> guarded;
    if (guarded != '1') GTEST_SKIP() << "Links to the files of others are not refused";
    for (const bool sticky : {true, false}) {
        SCOPED_TRACE(sticky ? "the save fails" : "the save succeeds");
        const TemporaryFolder at;
        at.Write("preferences.json", "{\"gold\":2}\n");
        at.Write("preferences.previous.json", "{\"gold\":1}\n");
        chmod(at.path().c_str(), sticky ? 01777 : 0777);
        chmod((at.path() / "preferences.json").c_str(), 0644);
        ASSERT_EQ(chown((at.path() / "preferences.previous.json").c_str(), nobody, nobody), 0);
        const auto before = Listing(at);

        ExpectAsAnotherUser(
            [&] {
                Preferences preferences;
                preferences.Open(at.path());
                std::string told = "told: ";
                const Subscription failed = preferences.saveFailed.Subscribe([&](StorageFault) { told += "failed; "; });
                Store(preferences, 3);
                return told + "end";
            },
            sticky ? "told: failed; end" : "told: end");
        if (sticky) {
            EXPECT_EQ(Listing(at), before);
        } else {
            EXPECT_EQ(at.Read("preferences.json"), "{\"gold\":3}\n");
            EXPECT_EQ(at.Read("preferences.previous.json"), "{\"gold\":2}\n");
            struct stat previous{};
            stat((at.path() / "preferences.previous.json").c_str(), &previous);
            EXPECT_EQ(previous.st_uid, nobody) << "not a copy";
            EXPECT_EQ(Listing(at).size(), 2);
        }
    }
}

TEST_F(PreferencesTest, ASecondGameIsRefusedWhileTheFirstRuns) {
    auto first = Open();
    EXPECT_THROW(Open(), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(Open());
}

// Each save stores the next number, so after a kill at any moment the current file holds a whole state, and the
// previous file exactly the one saved before it: the spare and its renames, which the next start finishes, carry it
// over.
TEST_F(PreferencesTest, AKillAtAnyMomentLeavesAWholeState) {
    const auto store = [](Preferences& preferences, int number) {
        preferences.SetString("filler", std::string(100'000, 'x'));
        preferences.SetInt("twin", number);
        Store(preferences, number);
    };
    for (const int number : {0, 1}) store(*Open(), number);
    for (int milliseconds = 1; milliseconds <= 20; ++milliseconds) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            const auto preferences = Open();
            for (int number = preferences->GetInt("gold") + 1;; ++number) store(*preferences, number);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const auto survivor = Open();
        const int number = survivor->GetInt("gold", -1);
        EXPECT_EQ(survivor->GetInt("twin"), number);
        const Json previous = ParseJson(folder.Read("preferences.previous.json"));
        EXPECT_EQ(previous.value("gold", -1), number - 1) << "after a kill at " << milliseconds << " ms";
        EXPECT_EQ(previous.value("twin", -1), number - 1);
    }
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace crystalhold
