/*
 * Passes lines to the sink, or to standard error while there is none. The sink is a plain global,
 * whereas the error count and the messages already told are run-scoped.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <set>
#include <string>

#include "engine/core/cancellation.h"
#include "engine/core/run_scoped.h"

namespace crystalhold {
namespace {

Log::Sink currentSink;

struct UnobservedErrors {
    int count = 0;
};

struct ToldErrors {
    std::set<std::string, std::less<>> messages;
};

const char* NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::Unobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return;
    } catch (const std::exception& thrown) {
        Error(std::string("Unobserved error: ") + thrown.what());
    } catch (...) {
        Error("Unobserved error of an unknown type");
    }
    ++RunScoped<UnobservedErrors>().count;
}

void Log::ErrorOnce(std::string_view message) {
    auto& told = RunScoped<ToldErrors>().messages;
    // The transparent comparator finds a string_view without building a string, so only a new
    // message costs a copy.
    if (told.contains(message)) return;
    told.emplace(message);
    Error(message);
}

int Log::unobservedCount() {
    return RunScoped<UnobservedErrors>().count;
}

void Log::SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view message) {
    if (currentSink) {
        currentSink(level, message);
    } else {
        // A string_view need not end in a zero, so its length goes along as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", NameOf(level), static_cast<int>(message.size()), message.data());
    }
}

}  // namespace crystalhold
