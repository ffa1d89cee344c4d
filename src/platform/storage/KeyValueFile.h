#pragma once

#include "platform/storage/Files.h"

#include <map>
#include <string>
#include <variant>

/// Integers and texts by name, in memory until `Flush` writes them all at once.
/// A damaged file is set aside and the store starts empty; one that cannot be set aside, or that the system will not
/// let the game read, is never overwritten. A value of another type, or too large, is left out of a file that is
/// otherwise sound, and a copy of the file as it was is kept beside it. With an empty path the store is kept in
/// memory only.
class KeyValueFile {
public:
    KeyValueFile(std::string inPath, Files::Access inAccess);

    const std::string& Path() const { return path; }

    bool Has(std::string_view key) const { return values.contains(key); }
    bool HoldsText(std::string_view key) const {
        const auto found = values.find(key);
        return found != values.end() && std::holds_alternative<std::string>(found->second);
    }
    /// `fallback` also when the key holds a text.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Empty when the key is absent or holds an integer.
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Remove(std::string_view key);

    /// Writes the file if anything has changed. A failure is logged, and the next flush tries again.
    /// True once the file holds what the store does.
    bool Flush();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::string path;
    Files::Access access;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    /// Empty while the file may be written.
    std::string whyNotWritten;
};
