#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace crystalhold {

/// Takes the log's lines for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { Log::SetSink({}); }

    std::vector<std::string> lines;  ///< Of every level.
    std::vector<std::string> errors;

    /// How many lines hold `text`.
    int Count(std::string_view text) const;
};

}  // namespace crystalhold
