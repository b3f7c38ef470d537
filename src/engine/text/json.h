#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Reading JSON that cannot be trusted. A record takes part through the library's usual pair of functions:
//
//     void from_json(const Json& json, Item& item) { ReadMember(json, "level", item.level); }
//     void to_json(Json& json, const Item& item) { json = {{"level", item.level}}; }
//
// Source files that hold or build a `Json` include <nlohmann/json.hpp>; headers never do.

namespace crystalhold {

class DateTime;

/// Keeps members in the order they were added, which is part of the save and wire formats.
using Json = nlohmann::ordered_json;

/// A text that is not JSON, or a value that does not fit its field. The message names the member.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError`, also for invalid UTF-8 and for nesting deep enough to endanger the stack.
Json ParseJson(std::string_view text);

/// Compact text. Invalid UTF-8 in a string becomes U+FFFD.
std::string WriteJson(const Json& json);

/// The member of that name or, failing that, one that differs only in letter case; null when there is neither.
/// Throws `JsonError` when `object` is not an object.
const Json* FindMember(const Json& object, std::string_view name);

bool IsNull(const Json& json);

/// Null counts as an empty array. Throws `JsonError` for any other value that is not an array.
void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit);

// `ReadValue` throws `JsonError` where the library's own conversions would truncate, wrap around or guess.
// Null reads as an empty text, an empty list or an empty optional, and fits nothing else.

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, std::int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);

template <class T>
void ReadValue(const Json& json, std::vector<T>& values);
template <class T>
void ReadValue(const Json& json, std::optional<T>& value);
template <class T>
void ReadValue(const Json& json, std::shared_ptr<T>& value);

/// A record, by its `from_json`. An enumeration without one is read as its number, and any other type by the library's
/// own conversion, which throws the library's own errors.
template <class T>
void ReadValue(const Json& json, T& value) {
    if constexpr (requires { from_json(json, value); }) {
        from_json(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        ReadValue(json, number);
        value = static_cast<T>(number);
    } else {
        nlohmann::adl_serializer<T, void>::from_json(json, value);
    }
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& values) {
    values.clear();
    ForEachElement(json, [&](const Json& element) { ReadValue(element, values.emplace_back()); });
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value) {
    value.reset();
    if (!IsNull(json)) ReadValue(json, value.emplace());
}

/// Always a new object, never a null pointer.
template <class T>
void ReadValue(const Json& json, std::shared_ptr<T>& value) {
    value = std::make_shared<T>();
    ReadValue(json, *value);
}

/// Reads the member into `field`, which keeps its value when the member is absent.
template <class T>
void ReadMember(const Json& object, std::string_view name, T& field) {
    const Json* member = FindMember(object, name);
    if (!member) return;
    try {
        ReadValue(*member, field);
    } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
    }
}

/// Dates travel as ISO 8601 texts that keep their kind.
void to_json(Json& json, const DateTime& time);
void from_json(const Json& json, DateTime& time);

}  // namespace crystalhold
