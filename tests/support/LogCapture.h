/*
 * Sorts logged messages by level into lists that a test can read.
 */
#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

/// Collects what is logged while it lives.
struct LogCapture {
    std::vector<std::string> infos, warnings, errors;

    // Declared after the lists, so it is built after them and destroyed before them.
    Log::Redirect redirect{[this](Log::Level level, std::string_view message) {
        (level == Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : infos).emplace_back(message);
    }};
};
