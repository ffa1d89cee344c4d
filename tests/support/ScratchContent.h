#pragma once

#include "platform/host/TemporaryDirectory.h"
#include "platform/storage/ContentFolder.h"
#include "platform/storage/Files.h"

#include <filesystem>

/// A content folder that holds only what a test writes, and a palette of red and blue.
class ScratchContent {
public:
    ScratchContent() { Write("palette.json", R"({"red": "#ff0000", "blue": "#0000ff"})"); }

    /// Adds or replaces a file, and returns the folder.
    ContentFolder Write(const std::string& path, std::string_view text) const {
        const std::filesystem::path file = directory.Path() + "/" + path;
        std::filesystem::create_directories(file.parent_path());
        Files::Write(file, text);
        return ContentFolder{directory.Path()};
    }

private:
    TemporaryDirectory directory;
};
