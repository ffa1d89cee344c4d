/*
 * Writes each line to the active sink, or to standard error without one.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

Redirect::Sink activeSink;

}  // namespace

void Write(Level level, std::string_view message) {
    if (activeSink) return activeSink(level, message);
    const char* label = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s\n", label, int(message.size()), message.data());
}

// Each redirect keeps the sink it replaced and puts it back, so nested ones must end in reverse
// order.
Redirect::Redirect(Sink sink) : previous(std::exchange(activeSink, std::move(sink))) {}

Redirect::~Redirect() { activeSink = std::move(previous); }

}  // namespace Log
