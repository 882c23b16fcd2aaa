#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace zomilo {

enum class Severity { info, error };
using LogSink = std::function<void(Severity, std::string_view line)>;

// Lines go to standard error until a sink is set. Returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);
// The error lines written by this process so far.
int LoggedErrors();
void WriteLog(Severity severity, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::error, fmt::format(format, std::forward<Args>(args)...));
}

// Ends the program with a message: for a mistake in the code, never for bad data.
[[noreturn]] void Panic(std::string_view mistake);

}  // namespace zomilo
