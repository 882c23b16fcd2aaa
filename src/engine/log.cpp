#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zomilo {
namespace {

LogSink currentSink;
int errors = 0;

void PrintLine(std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); }

}  // namespace

LogSink SetLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }

int LoggedErrors() { return errors; }

void WriteLog(Severity severity, std::string_view line) {
    if (severity == Severity::error) ++errors;
    if (currentSink) {
        currentSink(severity, line);
    } else {
        PrintLine(line);
    }
}

void Panic(std::string_view mistake) {
    PrintLine(mistake);
    std::abort();
}

}  // namespace zomilo
