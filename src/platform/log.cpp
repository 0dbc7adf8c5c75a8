/*
 * Prints log lines to standard error while echo is on, and copies them into the live LogCapture
 * objects whether it is on or not. Captures join a shared pointer list when constructed and leave
 * it when destroyed, so one holds just the lines written in between.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace vt {
namespace {
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
bool gEcho = true;
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    // The size is passed as the precision because a string_view need not end in a null byte.
    if (gEcho)
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    for (LogCapture* c : Captures()) c->mLines.push_back({level, std::string(text)});
}

void Log::SetEchoToStderr(bool on) { gEcho = on; }
bool Log::EchoToStderr() { return gEcho; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() { std::erase(Captures(), this); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(mLines.begin(), mLines.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(mLines.begin(), mLines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}
// Counts whole-line matches, unlike Contains: the line "load failed" contains "load" but adds
// nothing to Count("load").
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(mLines.begin(), mLines.end(), [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace vt
