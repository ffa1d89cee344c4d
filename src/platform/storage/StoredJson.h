#pragma once

#include "platform/storage/Files.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// JSON that the game wrote earlier and cannot trust. Whatever does not fit is a `StorageError`.
namespace StoredJson {

using Value = nlohmann::ordered_json;

/// Refuses text that is nested deeper, or holds more values, than anything the game writes.
Value Parse(std::string_view text);

/// The member of an object, or null when it is absent or a JSON null.
const Value* Find(const Value& object, std::string_view key);
const std::vector<Value>& Items(const Value& array);

std::int64_t AsInteger(const Value& value, std::int64_t min, std::int64_t max);

void Read(const Value& value, bool& field);
void Read(const Value& value, float& field);
void Read(const Value& value, std::string& field);

template <std::integral T>
void Read(const Value& value, T& field) {
    field = static_cast<T>(AsInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// By number, which need not be a member of the enumeration.
template <class E>
    requires std::is_enum_v<E>
void Read(const Value& value, E& field) {
    std::underlying_type_t<E> number{};
    Read(value, number);
    field = static_cast<E>(number);
}

/// Leaves `field` as it is when the member is absent.
template <class T>
void ReadMember(const Value& object, std::string_view key, T& field) {
    if (const Value* member = Find(object, key)) Read(*member, field);
}

/// A value that is written as the shortest decimal that reads back as `number`, always with a fractional part.
Value Float(float number);

}  // namespace StoredJson
