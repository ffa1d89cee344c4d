/*
 * Tracks the one live run and owns its services in the order they were made.
 */
#include "platform/core/Services.h"

namespace {

Services* current = nullptr;

}  // namespace

Services::Services() {
    Require(current == nullptr, "a second run starts while the first is alive");
    current = this;
}

Services::~Services() {
    while (!entries.empty()) {
        // Leaves the list before it is destroyed, so its destructor meets a consistent list.
        const std::unique_ptr<Entry> newest = std::move(entries.back());
        entries.pop_back();
    }
    current = nullptr;
}

void Services::Adopt(std::unique_ptr<Entry> entry) {
    Require(current != nullptr, "a service is used outside a run");
    current->entries.push_back(std::move(entry));
}
