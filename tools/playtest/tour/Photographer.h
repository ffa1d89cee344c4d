#pragma once

#include "platform/host/OffscreenView.h"

#include <set>

namespace Playtest::Tour {

/// Takes named pictures of a run, each name once. It must not outlive the run.
class Photographer {
public:
    /// A picture goes to `inPathPrefix` followed by its name.
    explicit Photographer(std::string inPathPrefix);

    bool HasTaken(const std::string& name) const { return taken.contains(name); }
    void Take(const std::string& name);

private:
    std::string pathPrefix;
    OffscreenView view;
    std::set<std::string> taken;
};

}  // namespace Playtest::Tour
