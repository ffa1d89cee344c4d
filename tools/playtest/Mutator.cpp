/*
 * Makes one random change to a JSON text. Text that parses is mostly changed as a tree: one value
 * is picked from all that were collected, altered in place according to its type, and the tree is
 * written out again. Text that does not parse, and one in five of the rest, has its raw bytes
 * changed instead, which may leave it malformed. Every choice draws on the same generator, so a
 * result depends on the seed and on the calls before it.
 */
#include "playtest/Mutator.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

using StoredJson::Value;

// The `1ll` makes that sum 64 bits wide; in plain int it would overflow.
constexpr std::int64_t kWholeNumbers[] = {
    -1,         -2,        99,       100, 1000, -1000, 65536, INT32_MAX, INT32_MAX - 1, INT32_MIN, INT32_MAX + 1ll,
    UINT32_MAX, INT64_MAX, INT64_MIN};
// All are finite, since dump() would write NaN or infinity as null.
constexpr double kFractions[] = {0, -0.0, 1e-45, 1e-9, 0.5, -1, 99.999, 100, 250, 1000, 1e9, 3.4e38, -3.4e38, 1e300};
// Each must be valid UTF-8, because dump() throws on a string that is not. The zero byte needs its
// explicit length, or the view would end before it.
constexpr std::string_view kWords[] = {"{",
                                       "}",
                                       "{0}",
                                       "{1}",
                                       "{:999999}",
                                       "%s%n",
                                       "<",
                                       ">",
                                       "\n",
                                       " ",
                                       "W",
                                       "\xC3\xA9",
                                       "\xF4\x8F\xBF\xBF",
                                       {"\0", 1},
                                       "<size=1e38>",
                                       "<size=nan>",
                                       "<size=inf>",
                                       "<size=-5>",
                                       "<size=0>",
                                       "<size=",
                                       "</size>",
                                       "<color=#zz>",
                                       "<color=#12345678>",
                                       "</color>",
                                       "<sprite=gem>",
                                       "<sprite=nothing>",
                                       "<sprite=../font>",
                                       "<sprite=model:nothing>",
                                       "<sprite=arena:0>",
                                       "<sprite=>"};
// These go only into raw bytes, so they may be invalid UTF-8. None may be empty: ChangeBytes takes
// the front of one.
constexpr std::string_view kSplinters[] = {
    "\"",   "\\",   "\\ud800",      "[",      "]", "{", "}", ",", ":", "-", "e999", "null",
    "\xFF", "\xC3", "\xEF\xBB\xBF", {"\0", 1}};

/// A list grows no longer than this many bytes at one go.
constexpr int kLongestList = 100'000;

// Lists the value itself and then all below it, depth first: [1,[2]] gives four entries. The
// pointers hold only until the tree is changed.
void Collect(Value& value, std::vector<Value*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    // The start of a long list stands for the rest, which would crowd out everything else.
    int left = value.is_array() ? 12 : INT32_MAX;
    for (auto member = value.begin(); member != value.end() && left-- > 0; ++member) Collect(*member, values);
}

}  // namespace

std::string Mutator::Mutate(const std::string& text) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    Value root = Value::parse(text, nullptr, false);
    if (root.is_discarded() || random.Below(5) == 0) return ChangeBytes(text);
    ChangeValue(root);
    return root.dump();
}

void Mutator::ChangeValue(Value& root) {
    std::vector<Value*> values;
    Collect(root, values);
    Value& value = *AnyOf(values);
    if (random.Below(8) == 0) {
        // The last choice copies another part of the document, perhaps one that contains this
        // value, so the tree can come to hold a copy of itself.
        const Value others[] = {nullptr, true, 1, 0.5, "", Value::array(), Value::object(), *AnyOf(values)};
        value = AnyOf(others);
    } else if (value.is_structured()) {
        ChangeMembers(value);
    } else if (value.is_string()) {
        value = AnyText();
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else {
        // Null ends up here too and becomes a whole number.
        value = NumberNear(value);
    }
}

void Mutator::ChangeMembers(Value& container) {
    // An empty container has no member to draw and stays as it is.
    if (container.empty()) return;
    const auto member = std::next(container.begin(), random.Below(int(container.size())));
    // Copied first, because growing the container may move the member.
    const Value copy = *member;
    if (random.Below(2) == 0) {
        container.erase(member);
    } else if (container.is_object()) {
        // If the drawn key is already there, its value is overwritten.
        container[AnyText()] = copy;
    } else {
        // A member of 4 bytes and a draw of 60000 give 15000 copies; a member longer than the draw
        // gives none. The division is sound because no dumped value is shorter than one byte.
        const std::size_t copies = random.Below(8) == 0 ? random.Below(kLongestList) / copy.dump().size() : 1;
        container.insert(container.end(), copies, copy);
    }
}

Value Mutator::NumberNear(const Value& number) {
    // Only the type of the old number counts, not its size: fractions stay fractions and whole
    // numbers stay whole.
    if (number.is_number_float()) return AnyOf(kFractions);
    return random.Below(2) == 0 ? AnyOf(kWholeNumbers) : random.Below(2) == 0 ? random.Below(6) : random.Below(32);
}

std::string Mutator::AnyText() {
    std::string text;
    // Usually none to seven words, so the text may be empty; one in twenty has 3000.
    for (int words = random.Below(20) == 0 ? 3000 : random.Below(8); words > 0; --words) text += AnyOf(kWords);
    return text;
}

std::string Mutator::ChangeBytes(std::string bytes) {
    // `at` may equal the size, which all the calls below accept as the end of the text. The + 1
    // also keeps the range from being zero for empty text.
    const std::size_t at = random.Below(int(bytes.size()) + 1), length = 1 + random.Below(40);
    switch (random.Below(6)) {
        case 0: return bytes.substr(0, at);
        case 1: return bytes.erase(at, length);
        // Doubles a stretch: "abcdef" at 2 with length 3 becomes "abcdecdef".
        case 2: return bytes.insert(at, bytes.substr(at, length));
        case 3: return bytes.insert(at, AnyOf(kSplinters));
        // A run of one byte, from 1 to 1600 long.
        case 4: return bytes.insert(at, length * length, AnyOf(kSplinters).front());
        // At the very end there is nothing to replace, so the byte is appended.
        default: return bytes.replace(at, 1, 1, char(random.Below(256)));
    }
}

}  // namespace Playtest
