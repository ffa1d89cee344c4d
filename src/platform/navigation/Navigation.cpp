/*
 * Searches the registered graphs in waking order, so the first wins if names repeat, and rescans
 * them together.
 */
#include "platform/navigation/Navigation.h"

GridGraph* Navigation::FindGraph(std::string_view name) const {
    const auto found = std::ranges::find(graphs, name, &GridGraph::Name);
    return found == graphs.end() ? nullptr : *found;
}

void Navigation::ScanAll() {
    for (GridGraph* graph : graphs) graph->Scan();
}
