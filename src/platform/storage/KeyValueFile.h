#pragma once

#include "platform/storage/Files.h"

#include <map>
#include <string>
#include <variant>

/// Integers and texts by name, in memory until `Flush` writes them all at once.
/// A damaged file is set aside and the store starts empty; one that cannot be set aside is never overwritten.
class KeyValueFile {
public:
    KeyValueFile(std::string inPath, Files::Access inAccess);

    bool Has(std::string_view key) const { return values.contains(key); }
    /// `fallback` also when the key holds a text.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Empty when the key is absent or holds an integer.
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Writes the file if anything has changed. A failure is logged, and the next flush tries again.
    bool Flush();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::string path;
    Files::Access access;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool mayWrite = true;
};
