/*
 * Routes log messages into lists that tests can search, an error going into both.
 */
#include "support/captured_log.h"

#include <algorithm>

namespace crystalhold {

CapturedLog::CapturedLog() {
    // The sink holds `this`, so the object must stay put until its destructor replaces the sink.
    Log::SetSink([this](LogLevel level, std::string_view message) {
        lines.emplace_back(message);
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
}

int CapturedLog::Count(std::string_view text) const {
    // A line that holds the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace crystalhold
