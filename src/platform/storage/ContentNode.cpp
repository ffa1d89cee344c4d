/*
 * Parses JSON content and hands out nodes that check a value as they convert it. A `ContentFile`
 * owns one `Source` with the file name, the parsed tree and the set of members looked up so far;
 * nodes point into it and carry their own path for messages. `Find` and `Members` record what they
 * hand out, and once the reader is done `RejectUnreadKeys` walks the tree and fails on the first
 * member not recorded. `ParseGuard` checks depth and repeated keys during the parse, before any
 * node exists.
 */
#include "platform/storage/ContentNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <unordered_set>

using Json = nlohmann::ordered_json;

// NOLINTNEXTLINE(bugprone-exception-escape): taking a JSON value apart allocates.
struct ContentNode::Source {
    std::string name;
    Json root;
    // Members are known by address, so `root` must not change once nodes are handed out: its
    // objects keep their members in a vector, which may move them.
    std::unordered_set<const Json*> membersRead;
};

ContentNode::ContentNode(Source& inSource, const Json& inValue, std::string inPath, std::string inKey)
    : source(&inSource), value(&inValue), path(std::move(inPath)), key(std::move(inKey)) {}

ContentNode ContentNode::Member(const std::string& name, const Json& member) const {
    return {*source, member, path.empty() ? name : path + "." + name, name};
}

ContentNode ContentNode::operator[](std::string_view member) const {
    auto found = Find(member);
    // The node made here only carries the path for the message: a missing `radius` in `towers[2]`
    // is reported as `towers[2].radius`. This object's own value fills the slot, unread.
    if (!found) Member(std::string{member}, *value).Fail("is missing");
    return *std::move(found);
}

std::optional<ContentNode> ContentNode::Find(std::string_view member) const {
    Check(IsObject(), "must be an object");
    const auto found = value->find(member);
    // A member set to null is still found, so `Get` tries to convert it, and fails, rather than
    // use the fallback.
    if (found == value->end()) return std::nullopt;
    source->membersRead.insert(&*found);
    return Member(found.key(), *found);
}

std::vector<ContentNode> ContentNode::Items() const {
    Check(IsArray(), "must be an array");
    std::vector<ContentNode> items;
    for (const Json& item : *value) items.push_back({*source, item, fmt::format("{}[{}]", path, items.size()), {}});
    return items;
}

std::vector<ContentNode> ContentNode::Members() const {
    Check(IsObject(), "must be an object");
    std::vector<ContentNode> members;
    for (const auto& [name, member] : value->items()) {
        // The caller sees every key, so none at this level counts as unknown; objects further down
        // are still checked.
        source->membersRead.insert(&member);
        members.push_back(Member(name, member));
    }
    return members;
}

bool ContentNode::IsText() const { return value->is_string(); }
bool ContentNode::IsNumber() const { return value->is_number(); }
bool ContentNode::IsArray() const { return value->is_array(); }
bool ContentNode::IsObject() const { return value->is_object(); }

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}: {}", source->name, path.empty() ? "the top level" : path, problem));
}

std::size_t ContentNode::IndexOfName(std::string_view name, std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
    // `As` and `KeyAs` cast this position to the enumeration, so the names must stand in the order
    // of its values, from 0.
    return std::size_t(found - names.begin());
}

void ContentNode::Read(bool& result) const {
    Check(value->is_boolean(), "must be true or false");
    result = value->get<bool>();
}

void ContentNode::Read(int& result) const {
    Check(value->is_number_integer(), "must be a whole number");
    // Checked as a double before the conversion, which could not hold 3000000000. A value written
    // 4.0 has failed already: the parser keeps it as a floating-point number.
    Check(std::abs(value->get<double>()) <= INT_MAX, "is too large");
    result = value->get<int>();
}

void ContentNode::Read(float& result) const {
    Check(IsNumber(), "must be a number");
    // 1e39 fits a double but is too large for a float.
    Check(std::abs(value->get<double>()) <= FLT_MAX, "is too large");
    result = value->get<float>();
}

void ContentNode::Read(std::string& result) const {
    Check(IsText(), "must be a text");
    result = value->get<std::string>();
}

void ContentNode::Read(Vec2& result) const {
    // The size is checked first, as the numbers are then taken by index.
    Check(IsArray() && value->size() == 2, "must be [x, y]");
    const auto numbers = ListOf<float>();
    result = {numbers[0], numbers[1]};
}

void ContentNode::Read(Vec3& result) const {
    Check(IsArray() && value->size() == 3, "must be [x, y, z]");
    const auto numbers = ListOf<float>();
    result = {numbers[0], numbers[1], numbers[2]};
}

void ContentNode::Read(Color& result) const {
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("must be a colour such as \"#ffcc00\"");
    result = *color;
}

void ContentNode::Read(Sprite& result) const { Read(result.name); }

void ContentNode::Read(Curve& result) const {
    auto keys = List([](const ContentNode& item) {
        const auto pair = item.As<Vec2>();
        return Curve::Key{pair.x, pair.y};
    });
    // Equal neighbours pass: keys at 0, 0.5 and 0.5 are accepted, 0.5 before 0 is not.
    Check(!keys.empty() && std::ranges::is_sorted(keys, {}, &Curve::Key::at), "must be pairs in ascending order");
    result = Curve{std::move(keys)};
}

void ContentNode::RejectUnreadKeys() const {
    if (IsArray()) {
        // A list of plain values holds no keys, so this spares building a node and a path for each
        // element.
        if (std::ranges::none_of(*value, &Json::is_structured)) return;
        for (const ContentNode& item : Items()) item.RejectUnreadKeys();
    } else if (IsObject()) {
        for (const auto& [name, member] : value->items()) {
            if (!source->membersRead.contains(&member)) Member(name, member).Fail("is not a known key");
            if (member.is_structured()) Member(name, member).RejectUnreadKeys();
        }
    }
}

float ReadPositive(const ContentNode& node) {
    const auto value = node.As<float>();
    node.Check(value > 0, "must be above 0");
    return value;
}

namespace {

template <class Number>
Number ReadSpan(const ContentNode& node, Number low, Number high) {
    const auto value = node.As<Number>();
    node.Check(value >= low && value <= high, fmt::format("must be from {} to {}", low, high));
    return value;
}

template <class Number>
Number GetSpan(const ContentNode& node, std::string_view member, Number fallback, Number low, Number high) {
    const auto found = node.Find(member);
    // The fallback is returned unchecked, so it may lie outside the span.
    return found ? ReadSpan(*found, low, high) : fallback;
}

}  // namespace

int ReadBetween(const ContentNode& node, int low, int high) { return ReadSpan(node, low, high); }
float ReadBetween(const ContentNode& node, float low, float high) { return ReadSpan(node, low, high); }
int GetBetween(const ContentNode& node, std::string_view member, int fallback, int low, int high) {
    return GetSpan(node, member, fallback, low, high);
}
float GetBetween(const ContentNode& node, std::string_view member, float fallback, float low, float high) {
    return GetSpan(node, member, fallback, low, high);
}

namespace {

/// Far deeper than any file the game ships, and shallow enough for the readers, which recurse.
constexpr int kDeepestContent = 64;

/// Watches the parse: too deep a file, and a key given twice in one object, which the parser would let the later
/// value win silently.
class ParseGuard {
public:
    // Keeps a reference, so the name must be set before the parse and outlive it.
    explicit ParseGuard(const std::string& inName) : name(inName) {}

    // `depth` is the number of lists and objects already open, so `levels[depth - 1]` is the one
    // around this event. In {"drops":[{"a":1},{"a":2}]} the second object starts at depth 2 and
    // moves the index in `levels[1]` from 0 to 1; its key then has the path `drops[1].a`.
    bool operator()(int depth, Json::parse_event_t event, const Json& parsed) {
        using enum Json::parse_event_t;
        if (depth > kDeepestContent) {
            throw ContentError(
                fmt::format("{}: {}: is nested more than {} deep", name, Path(kDeepestContent), kDeepestContent));
        }
        // An element of a list starts: a value, or an object or list that opens one deeper.
        if ((event == value || event == object_start || event == array_start) && depth > 0 &&
            std::size_t(depth) <= levels.size() && levels[std::size_t(depth) - 1].isArray) {
            ++levels[std::size_t(depth) - 1].index;
        }
        if (event == object_start || event == array_start) {
            // Cuts off what an earlier sibling left deeper down. The fresh level set next lets
            // each object in a list use the same keys again.
            levels.resize(std::size_t(depth) + 1);
            levels[std::size_t(depth)] = {.key = {}, .keys = {}, .isArray = event == array_start};
        } else if (event == key) {
            Level& level = levels[std::size_t(depth) - 1];
            level.key = parsed.get<std::string>();
            if (!level.keys.insert(level.key).second) {
                throw ContentError(fmt::format("{}: {}: is given twice in one object", name, Path(depth)));
            }
        }
        // False would make the parser drop the value.
        return true;
    }

private:
    struct Level {
        /// The member of this object that is being read.
        std::string key;
        std::unordered_set<std::string> keys;
        bool isArray = false;
        /// The element of this list that is being read.
        int index = -1;
    };

    /// The keys down to `depth`, with the index in each list.
    std::string Path(int depth) const {
        std::string path;
        for (int level = 0; level < std::min(depth, int(levels.size())); ++level) {
            const Level& at = levels[std::size_t(level)];
            if (at.isArray) {
                path += fmt::format("[{}]", at.index);
            } else if (!at.key.empty()) {
                path += (path.empty() ? "" : ".") + at.key;
            }
        }
        return path.empty() ? "the top level" : path;
    }

    const std::string& name;
    std::vector<Level> levels;
};

}  // namespace

ContentFile::ContentFile(std::string name, std::string_view text) : source(std::make_unique<ContentNode::Source>()) {
    source->name = std::move(name);
    try {
        // The last two arguments let the parser throw and skip comments. A `ContentError` from the
        // guard is no `Json::exception`, so it passes the catch unchanged.
        source->root = Json::parse(text, ParseGuard{source->name}, true, true);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: not valid JSON: {}", source->name, error.what()));
    }
}

// Defined here, where `Source` is complete, so that the pointer can delete it.
ContentFile::~ContentFile() = default;

ContentNode ContentFile::Root() const { return {*source, source->root, {}, {}}; }
