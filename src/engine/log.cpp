#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zomilo {
namespace {

LogSink currentSink;
int errors = 0;

// A line that cannot be written, to a full disk or to a pipe whose reader has gone, is dropped, and the next is tried
// as ever. (A write to such a pipe would end the process, but the window builds ignore that signal.)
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
