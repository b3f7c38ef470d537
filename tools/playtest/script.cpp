#include "playtest/script.h"

#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/text/format.h"
#include "engine/text/utf8.h"
#include "foundation/startup/flag_checks.h"
#include "foundation/tables/static_data_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/career/career.h"
#include "playtest/career/trial.h"
#include "playtest/contact_sheet.h"
#include "playtest/game_driver.h"
#include "playtest/monkey.h"
#include "playtest/reports.h"

namespace crystalhold {
namespace {

/// The most real time that a command may run frames for, in seconds: a trial is given an hour, and no script needs
/// more at once.
constexpr float longestRun = 3600;

/// What a command is carried out with. It takes its arguments from the rest of its line.
struct Call {
    GameDriver& game;
    std::istream& line;
    std::ostream& answers;

    /// The next word, which must be a value of the type as a whole: "1.5x" is no number.
    template <class T>
    T Next(const char* what) {
        std::string word;
        if (!(line >> word)) throw std::runtime_error(Format("{0} is missing or malformed", what));
        if constexpr (std::is_same_v<T, std::string>) {
            return word;
        } else {
            std::istringstream text(word);
            T value{};
            if (!(text >> value) || !(text >> std::ws).eof())
                throw std::runtime_error(Format("{0} is missing or malformed", what));
            return value;
        }
    }

    template <class T>
    T Amount(const char* what) {
        const T value = Next<T>(what);
        if (value < 0) throw std::runtime_error(Format("{0} is negative", what));
        return value;
    }

    /// A count of things to do, of which there must be one at least.
    int Count(const char* what) {
        const int value = Next<int>(what);
        if (value < 1) throw std::runtime_error(Format("{0} must be at least 1", what));
        return value;
    }

    /// Real time to run frames for.
    float Seconds() {
        const auto seconds = Amount<float>("SECONDS");
        if (seconds > longestRun) throw std::runtime_error(Format("SECONDS must be at most {0}, an hour", longestRun));
        return seconds;
    }

    /// The rest of the line, so that it may hold spaces: a file to write, in a folder that is there and may be written
    /// in, which is checked before the command does its work.
    std::string File() {
        std::string file;
        if (!std::getline(line >> std::ws, file)) throw std::runtime_error("FILE is missing");
        file = file.substr(0, file.find_last_not_of(" \t\r") + 1);
        if (const std::string reason = flags::UnwritableFolder(file); !reason.empty())
            throw std::runtime_error(Format("Cannot write {0}: {1}", file, reason));
        return file;
    }

    /// Scripts measure from the top left, as a screenshot does.
    Vec2 Point() { return {Next<float>("X"), Screen::size().y - Next<float>("Y")}; }

    /// A caller reads only the answers: one that cannot be written fails the script, never goes unsaid.
    void Answer(const Json& json) {
        answers << WriteJson(json) << '\n' << std::flush;
        if (!answers) throw std::runtime_error("The answer cannot be written to standard output");
    }
};

void TurnWheel(Call& call) {
    const Vec2 point = call.Point();
    call.game.TurnWheel(point, call.Next<float>("NOTCHES"));
}

void DrawSheet(Call& call) {
    const auto prefix = call.Next<std::string>("PREFIX");
    const std::string file = call.File();
    DrawContactSheet(call.game, prefix).SavePng(file);
}

void TakeShot(Call& call) {
    const std::string file = call.File();
    call.game.Screenshot().SavePng(file);
}

void Try(Call& call, Bot::Effort effort) {
    call.Answer(TryStage(call.game, call.Amount<int>("STAGE"), effort).ToJson());
}

void PlayCareer(Call& call) {
    const int stages = call.Count("STAGES");
    Career career(call.game);
    // A stage on the way that the tables lack is found now, not after the stages before it have been played.
    for (int stage = Career::nextStage(); stage < stages; ++stage) {
        if (StaticDataManager::instance().GetStageData(stage) == nullptr)
            throw std::runtime_error(Format("There is no stage {0}, and STAGES asks for {1}", stage, stages));
    }
    while (career.nextStage() < stages) call.Answer(career.ClearNextStage());
}

/// A command: the arguments that it takes, named as docs/tools.md names them, and what it does. A last FILE takes the
/// rest of the line, spaces and all.
struct Command {
    std::string_view arguments;
    void (*run)(Call&);
};

const std::map<std::string_view, Command> commands{
    {"wait", {"SECONDS", [](Call& call) { call.game.RunFor(call.Seconds()); }}},
    {"until", {"NAME", [](Call& call) { call.game.WaitFor(call.Next<std::string>("NAME")); }}},
    {"clock", {"SECONDS", [](Call& call) { call.game.MoveClock(call.Next<double>("SECONDS")); }}},
    {"tap", {"NAME", [](Call& call) { call.game.Tap(call.Next<std::string>("NAME")); }}},
    {"press", {"X Y", [](Call& call) { call.game.Press(call.Point()); }}},
    {"move", {"X Y", [](Call& call) { call.game.MoveTo(call.Point()); }}},
    {"release", {"", [](Call& call) { call.game.Release(); }}},
    {"wheel", {"X Y NOTCHES", &TurnWheel}},
    {"shot", {"FILE", &TakeShot}},
    {"ui", {"", [](Call& call) { call.Answer(ReportUi()); }}},
    {"state", {"", [](Call& call) { call.Answer(ReportState()); }}},
    {"debug", {"ACTION", [](Call& call) { call.game.Debug(call.Next<std::string>("ACTION")); }}},
    {"bot", {"SECONDS", [](Call& call) { Bot(call.game).Play(call.Seconds()); }}},
    {"trial", {"STAGE", [](Call& call) { Try(call, Bot::Effort::Full); }}},
    {"trial-idle", {"STAGE", [](Call& call) { Try(call, Bot::Effort::CardsOnly); }}},
    {"career", {"STAGES", &PlayCareer}},
    {"monkey", {"N", [](Call& call) { Monkey(call.game, Random(Random::shared()).NextBits()).Play(call.Count("N")); }}},
    {"resources", {"", [](Call& call) { call.Answer(ReportResources()); }}},
    {"memory", {"", [](Call& call) { call.Answer(ReportMemory()); }}},
    {"sheet", {"PREFIX FILE", &DrawSheet}},
};

/// Refuses a line with more or fewer words than its command takes, before the command does anything.
void CheckWordCount(std::string_view arguments, const std::string& rest) {
    std::istringstream wanted{std::string(arguments)};
    std::vector<std::string> names{std::istream_iterator<std::string>(wanted), {}};
    std::istringstream given(rest);
    std::vector<std::string> words{std::istream_iterator<std::string>(given), {}};
    if (words.size() < names.size())
        throw std::runtime_error(Format("It takes {0}, and the line ends before {1}", arguments, names[words.size()]));
    if (words.size() == names.size() || (!names.empty() && names.back() == "FILE")) return;
    std::string extra;
    for (std::size_t word = names.size(); word < words.size(); ++word)
        extra += (extra.empty() ? "" : " ") + words[word];
    if (names.empty()) throw std::runtime_error(Format("It takes no arguments, and the line goes on with: {0}", extra));
    throw std::runtime_error(Format("It takes only {0}, and the line goes on with: {1}", arguments, extra));
}

/// Whether a character is one that a terminal would act on or hide rather than show: a control character other than a
/// tab, which parts words; a byte-order mark; or a bidirectional control, which would turn the text round.
bool IsUnseen(char32_t character) {
    return (character < 0x20 && character != '\t') || (character >= 0x7F && character < 0xA0) || character == 0xFEFF ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

/// The line with the bytes of each unseen character and broken sequence written as \xNN, so that a message holds all
/// of it and leaves the terminal as it was.
std::string Escaped(std::string_view line) {
    std::string escaped;
    while (!line.empty()) {
        const std::string_view rest = line;
        const char32_t character = TakeCodePoint(line);
        const std::string_view bytes = rest.substr(0, rest.size() - line.size());
        if (!IsUnseen(character) && EncodeUtf8(std::u32string(1, character)) == bytes) {
            escaped += bytes;
            continue;
        }
        for (const char byte : bytes) escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

void ThrowIfGameEnded() {
    if (const auto code = Application::exitCode())
        throw std::runtime_error(Format("The game quit with code {0}", *code));
}

}  // namespace

void RunScript(GameDriver& game, std::istream& script, std::ostream& answers) {
    ThrowIfGameEnded();
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        // A script written with Windows' line ends.
        if (text.ends_with('\r')) text.pop_back();
        std::istringstream line(text);
        std::string name;
        if (!(line >> name) || name.starts_with('#')) continue;
        if (const std::string escaped = Escaped(text); escaped != text)
            throw std::runtime_error(
                Format("line {0} holds bytes that are no text, here escaped: {1}", number, escaped));
        try {
            const auto command = commands.find(name);
            if (command == commands.end()) throw std::runtime_error("There is no such command");
            CheckWordCount(command->second.arguments, text.substr(text.find(name) + name.size()));
            Call call{game, line, answers};
            command->second.run(call);
            ThrowIfGameEnded();
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("line {0}, {1}: {2}", number, name, error.what()));
        }
    }
}

}  // namespace crystalhold
