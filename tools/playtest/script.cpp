#include "playtest/script.h"

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/text/format.h"
#include "playtest/bot/bot.h"
#include "playtest/career/career.h"
#include "playtest/career/trial.h"
#include "playtest/contact_sheet.h"
#include "playtest/game_driver.h"
#include "playtest/monkey.h"
#include "playtest/reports.h"

namespace crystalhold {
namespace {

/// What a command is carried out with. It takes its arguments from the rest of its line.
struct Call {
    GameDriver& game;
    std::istream& line;
    std::ostream& answers;

    template <class T>
    T Next(const char* what) {
        T value{};
        if (!(line >> value)) throw std::runtime_error(Format("{0} is missing or malformed", what));
        return value;
    }

    template <class T>
    T Amount(const char* what) {
        const T value = Next<T>(what);
        if (value < 0) throw std::runtime_error(Format("{0} is negative", what));
        return value;
    }

    /// The rest of the line, so that it may hold spaces.
    std::string File() {
        std::string file;
        if (!std::getline(line >> std::ws, file)) throw std::runtime_error("FILE is missing");
        return file.substr(0, file.find_last_not_of(" \t\r") + 1);
    }

    /// Scripts measure from the top left, as a screenshot does.
    Vec2 Point() { return {Next<float>("X"), Screen::size().y - Next<float>("Y")}; }

    void Answer(const Json& json) { answers << WriteJson(json) << '\n' << std::flush; }
};

void TurnWheel(Call& call) {
    const Vec2 point = call.Point();
    call.game.TurnWheel(point, call.Next<float>("NOTCHES"));
}

void DrawSheet(Call& call) {
    const auto prefix = call.Next<std::string>("PREFIX");
    DrawContactSheet(call.game, prefix).SavePng(call.File());
}

void Try(Call& call, Bot::Effort effort) {
    call.Answer(TryStage(call.game, call.Amount<int>("STAGE"), effort).ToJson());
}

void PlayCareer(Call& call) {
    const int stages = call.Amount<int>("STAGES");
    Career career(call.game);
    while (career.nextStage() < stages) call.Answer(career.ClearNextStage());
}

const std::map<std::string_view, void (*)(Call&)> commands{
    {"wait", [](Call& call) { call.game.RunFor(call.Amount<float>("SECONDS")); }},
    {"until", [](Call& call) { call.game.WaitFor(call.Next<std::string>("NAME")); }},
    {"clock", [](Call& call) { call.game.MoveClock(call.Next<double>("SECONDS")); }},
    {"tap", [](Call& call) { call.game.Tap(call.Next<std::string>("NAME")); }},
    {"press", [](Call& call) { call.game.Press(call.Point()); }},
    {"move", [](Call& call) { call.game.MoveTo(call.Point()); }},
    {"release", [](Call& call) { call.game.Release(); }},
    {"wheel", &TurnWheel},
    {"shot", [](Call& call) { call.game.Screenshot().SavePng(call.File()); }},
    {"ui", [](Call& call) { call.Answer(ReportUi()); }},
    {"state", [](Call& call) { call.Answer(ReportState()); }},
    {"debug", [](Call& call) { call.game.Debug(call.Next<std::string>("ACTION")); }},
    {"bot", [](Call& call) { Bot(call.game).Play(call.Amount<float>("SECONDS")); }},
    {"trial", [](Call& call) { Try(call, Bot::Effort::Full); }},
    {"trial-idle", [](Call& call) { Try(call, Bot::Effort::CardsOnly); }},
    {"career", &PlayCareer},
    {"monkey", [](Call& call) { Monkey(call.game, Random(Random::shared()).NextBits()).Play(call.Amount<int>("N")); }},
    {"resources", [](Call& call) { call.Answer(ReportResources()); }},
    {"memory", [](Call& call) { call.Answer(ReportMemory()); }},
    {"sheet", &DrawSheet},
};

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
        std::istringstream line(text);
        std::string name;
        if (!(line >> name) || name.starts_with('#')) continue;
        try {
            const auto command = commands.find(name);
            if (command == commands.end()) throw std::runtime_error("There is no such command");
            Call call{game, line, answers};
            command->second(call);
            ThrowIfGameEnded();
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("line {0}, {1}: {2}", number, name, error.what()));
        }
    }
}

}  // namespace crystalhold
