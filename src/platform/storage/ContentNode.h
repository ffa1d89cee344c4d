#pragma once

#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// Content that is missing, malformed or refers to nothing. The message names the file, the key and the problem.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON content file that knows where it stands, so that every failure is a located `ContentError`.
/// It is valid while its `ContentFile` lives.
///
///     stat.radius = node["radius"].As<float>();
///     stat.count = node.Get("count", 0);
///     node["drops"].List([](const ContentNode& drop) { return Loot{drop["type"].As<LootType>(), ...}; });
class ContentNode {
public:
    /// A member that must be there.
    ContentNode operator[](std::string_view member) const;
    std::optional<ContentNode> Find(std::string_view member) const;
    bool Has(std::string_view member) const { return Find(member).has_value(); }

    /// The elements of an array.
    std::vector<ContentNode> Items() const;
    /// The members of an object in the file's order; each knows its `Key`.
    std::vector<ContentNode> Members() const;
    const std::string& Key() const { return key; }

    bool IsText() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    /// `bool`, `int`, `float`, `std::string`, `Vec2` and `Vec3` (arrays), `Color` ("#rrggbb"), `Sprite`,
    /// `Curve` (an array of pairs) or a named enumeration.
    template <class T>
    T As() const {
        if constexpr (NamedEnum<T>) {
            return static_cast<T>(IndexOfName(As<std::string>(), EnumNames(T{})));
        } else {
            T result{};
            Read(result);
            return result;
        }
    }

    /// This member's key as a named enumeration.
    template <NamedEnum E>
    E KeyAs() const {
        return static_cast<E>(IndexOfName(key, EnumNames(E{})));
    }

    /// A member that may be left out.
    template <class T>
    T Get(std::string_view member, T fallback) const {
        const auto found = Find(member);
        return found ? found->As<T>() : fallback;
    }

    /// An array, each element through `read`.
    template <class Reader>
    auto List(Reader read) const {
        std::vector<decltype(read(*this))> list;
        for (const ContentNode& item : Items()) list.push_back(read(item));
        return list;
    }

    template <class T>
    std::vector<T> ListOf() const {
        return List([](const ContentNode& item) { return item.As<T>(); });
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    void Check(bool condition, std::string_view problem) const {
        if (!condition) Fail(problem);
    }

private:
    friend class ContentFile;
    struct Source;

    ContentNode(Source& inSource, const nlohmann::ordered_json& inValue, std::string inPath, std::string inKey);

    ContentNode Member(const std::string& name, const nlohmann::ordered_json& member) const;
    std::size_t IndexOfName(std::string_view name, std::span<const std::string_view> names) const;
    void Read(bool& result) const;
    void Read(int& result) const;
    void Read(float& result) const;
    void Read(std::string& result) const;
    void Read(Vec2& result) const;
    void Read(Vec3& result) const;
    void Read(Color& result) const;
    void Read(Sprite& result) const;
    void Read(Curve& result) const;
    void RejectUnreadKeys() const;

    Source* source;
    const nlohmann::ordered_json* value;
    std::string path;
    std::string key;
};

/// A number that must be above 0.
float ReadPositive(const ContentNode& node);

/// A count, size or time from `low` to `high`: the span that the game can honour.
int ReadBetween(const ContentNode& node, int low, int high);
float ReadBetween(const ContentNode& node, float low, float high);
/// The same for a member that may be left out.
int GetBetween(const ContentNode& node, std::string_view member, int fallback, int low, int high);
float GetBetween(const ContentNode& node, std::string_view member, float fallback, float low, float high);

/// One parsed JSON file. Comments are allowed.
class ContentFile {
public:
    /// `name` is for messages.
    ContentFile(std::string name, std::string_view text);
    ~ContentFile();

    /// Hands the top value to `read`, then fails on any key that `read` never asked for: a misspelt one.
    template <class Reader>
    auto Read(Reader read) const {
        if constexpr (std::is_void_v<decltype(read(Root()))>) {
            read(Root());
            Root().RejectUnreadKeys();
        } else {
            auto result = read(Root());
            Root().RejectUnreadKeys();
            return result;
        }
    }

private:
    ContentNode Root() const;

    std::unique_ptr<ContentNode::Source> source;
};
