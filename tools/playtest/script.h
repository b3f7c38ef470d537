#pragma once

#include <iosfwd>

namespace crystalhold {

class GameDriver;

/// Carries out the commands of docs/tools.md, one a line, and writes their answers as lines of JSON. Empty lines and
/// those that begin with # are skipped. Throws std::runtime_error, naming the line, at the first command that fails.
void RunScript(GameDriver& game, std::istream& script, std::ostream& answers);

}  // namespace crystalhold
