#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace crystalhold {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Lines go to standard error unless a sink takes them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(const std::exception& error) { Error(error.what()); }

    /// An error that the same cause would otherwise repeat in every frame, such as a fault of the content: logged the
    /// first time that this very message is told in a run, and dropped afterwards.
    static void ErrorOnce(std::string_view message);

    /// The one hook for errors that nobody is there to catch: those of component callbacks and of tasks that nobody
    /// awaits. They are logged and counted, and the game goes on. A cancellation is not an error.
    static void Unobserved(const std::exception_ptr& error);
    static int unobservedCount();

    /// An empty sink brings standard error back. The sink outlasts the engine, so that it also hears the shutdown.
    static void SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace crystalhold
