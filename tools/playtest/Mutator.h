#pragma once

#include "platform/core/Random.h"
#include "platform/storage/StoredJson.h"

#include <string>

namespace Playtest {

/// Damages JSON text. Most changes keep its structure, so that they get past the parser and reach the game.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// One change. Text that is no JSON has only its bytes changed.
    std::string Mutate(const std::string& text);

private:
    using Value = StoredJson::Value;

    void ChangeValue(Value& root);
    void ChangeMembers(Value& container);
    Value NumberNear(const Value& number);
    std::string AnyText();
    std::string ChangeBytes(std::string bytes);

    template <class List>
    auto AnyOf(const List& list) {
        return list[random.Below(int(std::size(list)))];
    }

    Random random;
};

}  // namespace Playtest
