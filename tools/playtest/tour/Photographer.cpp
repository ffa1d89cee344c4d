/*
 * Saves pictures under a common path prefix and prints the path of each.
 */
#include "playtest/tour/Photographer.h"

#include "playtest/Session.h"

namespace Playtest::Tour {

Photographer::Photographer(std::string inPathPrefix)
    : pathPrefix(std::move(inPathPrefix)), view(ShippedContent().assets->models) {}

void Photographer::Take(const std::string& name) {
    // A name is taken once for each photographer; later requests for it do nothing, so the first
    // picture stands.
    if (!taken.insert(name).second) return;
    const std::string path = pathPrefix + name + ".png";
    view.Save(path);
    fmt::print("{}\n", path);
}

}  // namespace Playtest::Tour
