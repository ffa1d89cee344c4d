#pragma once

#include "platform/core/Services.h"
#include "platform/navigation/GridGraph.h"

#include <span>
#include <string_view>
#include <vector>

/// The graphs of the loaded scenes: `Service<Navigation>()`.
class Navigation {
public:
    /// In the order in which they woke.
    std::span<GridGraph* const> Graphs() const { return graphs; }
    /// Null when no graph has that name.
    GridGraph* FindGraph(std::string_view name) const;
    void ScanAll();

private:
    friend class GridGraph;

    std::vector<GridGraph*> graphs;
};
