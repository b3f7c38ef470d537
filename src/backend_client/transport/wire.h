#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/text/json.h"

// Records to and from the JSON text of bodies. A caller's own type takes part through `to_json(Json&, const T&)` and
// `from_json(const Json&, T&)`; written with `ReadMember`, the latter follows the same rules as the library's records.

namespace Korvane::PelGameV2::WAS {

using crystalhold::Json;
using crystalhold::ReadMember;

/// A text on the wire, where null and empty are not the same.
using Text = std::optional<std::string>;

/// Null, empty or white space.
bool IsBlank(const Text& text);

/// The number of an enumeration's member, given as that or as one of `names` (in order from 0) in any letter case.
int ReadEnumeration(const Json& json, std::initializer_list<std::string_view> names);

/// All the reading that a record without members needs.
void RequireObject(const Json& json);

/// An answer that carries nothing the caller reads.
struct ResponseBase {
    friend void from_json(const Json& json, ResponseBase& /*response*/) { RequireObject(json); }
};

/// Writes a value whose type is known only to the caller.
using JsonWriter = std::function<void(Json&)>;

/// The writer refers to `value`, which must outlive it.
template <class T>
JsonWriter WriterOf(const T& value) {
    return [&value](Json& json) {
        if constexpr (requires { to_json(json, value); }) {
            to_json(json, value);
        } else {
            json = value;
        }
    };
}

std::string WriteBody(const JsonWriter& write);

/// Calls `read` unless the text is blank or the text null. Whatever goes wrong in reading is thrown as a `JsonError`.
void ReadBody(std::string_view text, const std::function<void(const Json&)>& read);

template <class T>
std::optional<T> ReadAnswer(std::string_view text) {
    std::optional<T> answer;
    ReadBody(text, [&answer](const Json& json) { crystalhold::ReadValue(json, answer); });
    return answer;
}

/// The body that a request ends with, read as a `T`.
template <class T>
crystalhold::Task<std::optional<T>> AnswerOf(crystalhold::Task<std::string> request) {
    co_return ReadAnswer<T>(co_await std::move(request));
}

/// For a call that cannot go on without the answer's members.
template <class T>
T RequireRecord(std::optional<T> answer) {
    if (!answer) throw crystalhold::JsonError("the answer holds no record");
    return std::move(*answer);
}

}  // namespace Korvane::PelGameV2::WAS
