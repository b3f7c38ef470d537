/*
 * Parses and writes JSON text and moves values between the tree and C++ types. Text passes a scan
 * of its nesting before the library parses it. The readers of plain values check the kind, and for
 * integers and floats also the range, before they assign, so a mismatch throws `JsonError` and
 * leaves the target as it was. Dates pass through their ISO 8601 text.
 */
#include "engine/text/json.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/date_time.h"
#include "engine/text/strings.h"

namespace crystalhold {
namespace {

/// Copying, comparing and writing a value recurse, and the parser copies members. Its own hook for this test would
/// make it search a whole array again after every object in it.
bool IsNestedTooDeeply(std::string_view text) {
    constexpr int maxDepth = 64;
    int depth = 0;
    bool inString = false;
    // A negative depth means a bracket closed that was never opened. The parser fails there at the
    // latest, so the rest need not be scanned.
    for (std::size_t i = 0; i < text.size() && depth >= 0; ++i) {
        const char mark = text[i];
        if (mark == '"') {
            inString = !inString;
        } else if (inString) {
            // The escaped character is skipped, or an escaped quote would seem to end the string
            // and brackets in it would count.
            if (mark == '\\') ++i;
        } else if (mark == '[' || mark == '{') {
            if (++depth > maxDepth) return true;
        } else if (mark == ']' || mark == '}') {
            --depth;
        }
    }
    return false;
}

void Expect(bool fits, std::string_view expected, const Json& found) {
    if (!fits) throw JsonError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

template <class T>
T ReadInteger(const Json& json) {
    Expect(json.is_number(), "a number", json);
    if (json.is_number_float()) {
        const auto real = json.get<double>();
        const auto lowest = static_cast<double>(std::numeric_limits<T>::min());
        // The upper bound is minus the lowest value, and exclusive, because the highest 64-bit
        // integer has no exact double: it would round up to 2^63 and let that through to an
        // overflowing cast. 3.0 reads as 3, while 3.5 is refused.
        if (real == std::trunc(real) && real >= lowest && real < -lowest) return static_cast<T>(real);
    } else if (json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : std::in_range<T>(json.get<std::int64_t>())) {
        return json.get<T>();
    }
    throw JsonError(fmt::format("{} is not a whole number of {} bits", json.dump(), 8 * sizeof(T)));
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text)) throw JsonError("the JSON text is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's message quotes the text, which may hold a credential.
        throw JsonError(fmt::format("the text is not JSON (at byte {})", error.byte));
    } catch (const Json::out_of_range&) {
        throw JsonError("the JSON text holds a number that is too large");
    }
}

std::string WriteJson(const Json& json) {
    // The library's default error handler would throw on invalid UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& object, std::string_view name) {
    Expect(object.is_object(), "an object", object);
    const Json* otherCase = nullptr;
    // An exact match wins wherever it stands, so the loop goes on after a match in another case;
    // of several such, the last is returned. The pointer refers into `object` and is good only
    // while that lives unchanged.
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (key == name) return &value;
        if (EqualsIgnoringCase(key, name)) otherCase = &value;
    }
    return otherCase;
}

bool IsNull(const Json& json) {
    return json.is_null();
}

void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit) {
    // The check matters because the library would also iterate over an object's values. Null has
    // no elements, so the loop does nothing.
    Expect(array.is_array() || array.is_null(), "an array", array);
    for (const Json& element : array) visit(element);
}

void ReadValue(const Json& json, bool& value) {
    Expect(json.is_boolean(), "true or false", json);
    value = json.get<bool>();
}

void ReadValue(const Json& json, int& value) {
    value = ReadInteger<int>(json);
}

void ReadValue(const Json& json, std::int64_t& value) {
    value = ReadInteger<std::int64_t>(json);
}

void ReadValue(const Json& json, float& value) {
    double real = 0;
    ReadValue(json, real);
    // Checked while still a double: 1e39 is a valid double but beyond the range of a float.
    if (std::abs(real) > std::numeric_limits<float>::max()) throw JsonError(json.dump() + " is too large for a float");
    value = static_cast<float>(real);
}

void ReadValue(const Json& json, double& value) {
    Expect(json.is_number(), "a number", json);
    value = json.get<double>();
}

void ReadValue(const Json& json, std::string& value) {
    Expect(json.is_string() || json.is_null(), "a text", json);
    value = json.is_null() ? std::string() : json.get<std::string>();
}

void ReadValue(const Json& json, Json& value) {
    value = json;
}

void to_json(Json& json, const DateTime& time) {
    json = time.ToIso8601();
}

void from_json(const Json& json, DateTime& time) {
    // `get_ref` needs a string, so this comes first. Null is refused too, and needs an optional
    // field to be read.
    Expect(json.is_string(), "a date", json);
    const std::optional<DateTime> parsed = DateTime::Parse(json.get_ref<const std::string&>());
    if (!parsed) throw JsonError("the text is not an ISO 8601 date");
    time = *parsed;
}

}  // namespace crystalhold
