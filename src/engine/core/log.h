// The log, and the guard that keeps one callback's exception from ending the frame.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Returns the sink that it replaces. Without one, warnings and errors go to standard error.
    static Sink SetSink(Sink sink);
    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    // An error fails any test or playtest that did not declare it.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Calls game code; an exception is logged and goes no further.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}

}  // namespace engine
