/*
 * Loads a JSON object into a map once, at construction, and serves all reads and changes from
 * memory until `Flush` writes the whole map back. Two fields steer that write: `changed` says
 * there is something to save, and `whyNotWritten`, once set, blocks writing for the life of the
 * store, because the file still holds data that exists nowhere else.
 */
#include "platform/storage/KeyValueFile.h"

#include "platform/core/Log.h"
#include "platform/storage/StoredJson.h"

#include <nlohmann/json.hpp>

KeyValueFile::KeyValueFile(std::string inPath, Files::Access inAccess) : path(std::move(inPath)), access(inAccess) {
    // A missing file is no error: the store starts empty and unchanged, so no file appears until
    // something is set.
    if (path.empty() || !Files::Exists(path)) return;
    try {
        Load();
    } catch (const UnreadableFile& refusal) {
        // This handler must precede the one for `StorageError`, its base, which would move the
        // file away.
        values.clear();
        whyNotWritten = "it could not be read, and is left as it is";
        Log::Error("{} cannot be read ({}); it is left as it is, and this run will not write it", path, refusal.what());
    } catch (const StorageError& damage) {
        values.clear();
        try {
            // The file is moved while the arguments are evaluated, so if that throws, this warning
            // is not logged and the handler below blocks writing.
            Log::Warning("{} is damaged ({}); it is kept as {}", path, damage.what(), Files::SetAside(path));
        } catch (const StorageError& error) {
            whyNotWritten = "the damaged file could not be set aside";
            Log::Error("{} is damaged ({}) and is left alone: {}", path, damage.what(), error.what());
        }
    }
}

void KeyValueFile::Load() {
    const std::string bytes = Files::Read(path);
    const StoredJson::Value stored = StoredJson::Parse(bytes);
    if (!stored.is_object()) throw StorageError("not a JSON object");
    bool passedOver = false;
    for (const auto& [key, value] : stored.items()) {
        // The stored type picks the alternative, and with it the `Read` overload. Anything but a
        // string is tried as an int, so true, 1.5 and 3000000000 all throw and are dropped.
        Value& loaded = values[key] = value.is_string() ? Value{std::string{}} : Value{0};
        try {
            std::visit([&member = value](auto& field) { StoredJson::Read(member, field); }, loaded);
        } catch (const StorageError& error) {
            // One odd value costs only itself: whoever asks for it gets the default.
            values.erase(key);
            passedOver = true;
            Log::Warning("{}: {}: {}; it reads as its default", path, key, error.what());
        }
    }
    if (!passedOver) return;
    // The next flush writes the file without those values, so it is first kept as it was.
    changed = true;
    try {
        // The sound values stay loaded even if the copy fails; only writing is then blocked.
        Log::Warning("{} is kept as it was as {}", path, Files::KeepCopy(path, bytes, access));
    } catch (const StorageError& error) {
        whyNotWritten = "its values of the wrong type could not be kept";
        Log::Error("{} holds values of the wrong type and is left alone: {}", path, error.what());
    }
}

int KeyValueFile::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string KeyValueFile::GetString(std::string_view key) const {
    const auto found = values.find(key);
    const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string{};
}

void KeyValueFile::Remove(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    changed = true;
}

void KeyValueFile::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // Setting an equal value causes no write. Variants of different types are unequal, so the text
    // "1" replaces the integer 1.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string{key}, std::move(value));
    changed = true;
}

bool KeyValueFile::Flush() {
    // Without a place for files, the store lives in memory for this run, as intended.
    if (!changed || path.empty()) return true;
    try {
        // Thrown inside the `try` so that a blocked store ends like a failed write: logged, still
        // changed, and false returned.
        if (!whyNotWritten.empty()) throw StorageError(whyNotWritten);
        auto stored = StoredJson::Value::object();
        for (const auto& [key, value] : values) {
            std::visit([&member = stored[key]](const auto& field) { member = field; }, value);
        }
        // Invalid UTF-8 is replaced, because `dump` would otherwise throw an exception that the
        // handler below does not catch.
        Files::Write(path, stored.dump(-1, ' ', false, StoredJson::Value::error_handler_t::replace), access);
        changed = false;
    } catch (const StorageError& error) {
        Log::Error("Unable to write {}: {}", path, error.what());
    }
    return !changed;
}
