#pragma once

#include "platform/storage/ContentNode.h"

#include <string>
#include <vector>

/// The directory of authored content. Paths are relative to it, and every failure is a `ContentError`.
class ContentFolder {
public:
    explicit ContentFolder(std::string inRoot) : root(std::move(inRoot)) {}

    /// `folder.Open("towers.json").Read(ReadTowers)`
    ContentFile Open(const std::string& path) const { return {path, ReadText(path)}; }
    std::string ReadText(const std::string& path) const;
    bool Has(const std::string& path) const;
    /// The paths of the files in `directory` that end in `extension`, sorted.
    std::vector<std::string> List(const std::string& directory, std::string_view extension) const;
    std::string FullPath(const std::string& path) const { return root + "/" + path; }

private:
    std::string root;
};
