/*
 * Moves values between records and the JSON text of bodies. `WriteBody` lets a writer fill a null
 * value and serialises it, while `ReadBody` parses text and hands the value to a reader. A blank
 * or null body never reaches the reader, which is how `ReadAnswer` comes to return an empty
 * optional.
 */
#include "backend_client/transport/wire.h"

#include <nlohmann/json.hpp>

#include "engine/text/strings.h"

namespace Korvane::PelGameV2::WAS {

bool IsBlank(const Text& text) {
    return !text || crystalhold::IsBlank(*text);
}

int ReadEnumeration(const Json& json, std::initializer_list<std::string_view> names) {
    int number = 0;
    if (!json.is_string()) {
        crystalhold::ReadValue(json, number);
        return number;
    }
    const auto& given = json.get_ref<const std::string&>();
    for (const std::string_view name : names) {
        if (crystalhold::EqualsIgnoringCase(name, given)) return number;
        ++number;
    }
    // Names are tried first, so with "None" and "Email" the text "email" gives 1. A quoted number
    // such as "3" is then taken as it is, without a check against the count of names.
    if (const std::optional<int> quoted = crystalhold::ParseInteger(given)) return *quoted;
    throw crystalhold::JsonError("no member is named " + given);
}

void RequireObject(const Json& json) {
    if (!json.is_object()) throw crystalhold::JsonError("expected an object");
}

std::string WriteBody(const JsonWriter& write) {
    Json json;
    write(json);
    return crystalhold::WriteJson(json);
}

void ReadBody(std::string_view text, const std::function<void(const Json&)>& read) {
    if (crystalhold::IsBlank(text)) return;
    try {
        const Json json = crystalhold::ParseJson(text);
        if (!json.is_null()) read(json);
    } catch (const Json::exception& error) {
        throw crystalhold::JsonError(error.what());
    }
}

}  // namespace Korvane::PelGameV2::WAS
