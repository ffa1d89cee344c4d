#include "platform/storage/StoredJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace StoredJson {
namespace {

constexpr int kDeepest = 32;
constexpr int kMostValues = 50000;
/// Finding a key takes a search of its object, so one vast object would take minutes.
constexpr int kMostKeysInAnObject = 500;

[[noreturn]] void Mismatch(const Value& value, std::string_view expected) {
    throw StorageError(fmt::format("found a value of type {} where {} belongs", value.type_name(), expected));
}

}  // namespace

Value Parse(std::string_view text) {
    using enum Value::parse_event_t;
    int values = 0;
    int keysAtDepth[kDeepest + 2] = {};
    const auto guard = [&](int depth, Value::parse_event_t event, const Value&) {
        if (depth > kDeepest) throw StorageError("the JSON is nested too deeply");
        if (event == object_start) keysAtDepth[depth + 1] = 0;
        if (event == key) ++keysAtDepth[depth];
        if (event == value || event == object_start || event == array_start) ++values;
        if (values > kMostValues || keysAtDepth[depth] > kMostKeysInAnObject) {
            throw StorageError("the JSON holds too many values");
        }
        return true;
    };
    // The parser would take a zero byte for the end and call a cut-off file whole.
    if (text.find('\0') != std::string_view::npos) throw StorageError("the JSON holds a zero byte");
    try {
        return Value::parse(text, guard);
    } catch (const Value::parse_error& error) {
        // Its own message quotes the text, which may have been enciphered for a reason.
        throw StorageError(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Value::exception&) {
        throw StorageError("the JSON holds a number that is too large");
    }
}

const Value* Find(const Value& object, std::string_view key) {
    if (!object.is_object()) Mismatch(object, "an object");
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const std::vector<Value>& Items(const Value& array) {
    if (!array.is_array()) Mismatch(array, "a list");
    return array.get_ref<const Value::array_t&>();
}

std::int64_t AsInteger(const Value& value, std::int64_t min, std::int64_t max) {
    if (!value.is_number_integer()) Mismatch(value, "a whole number");
    const bool fits = value.is_number_unsigned() ? std::cmp_less_equal(value.get<std::uint64_t>(), max)
                                                 : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
    if (!fits) throw StorageError("a number does not fit its field");
    return value.get<std::int64_t>();
}

void Read(const Value& value, bool& field) {
    if (!value.is_boolean()) Mismatch(value, "true or false");
    field = value.get<bool>();
}

void Read(const Value& value, float& field) {
    if (!value.is_number()) Mismatch(value, "a number");
    // The shortest decimal of the largest float lies a hair above it.
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double number = value.get<double>();
    if (std::abs(number) > kLargest * (1 + 1e-7)) throw StorageError("a number does not fit its field");
    field = float(std::clamp(number, -kLargest, kLargest));
}

void Read(const Value& value, std::string& field) {
    if (!value.is_string()) Mismatch(value, "a text");
    field = value.get<std::string>();
}

Value Float(float number) {
    if (!std::isfinite(number)) return 0.0;
    // Widening 0.1f directly would be written as 0.10000000149011612.
    const std::string shortest = fmt::format("{}", number);
    double widened = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
}

}  // namespace StoredJson
