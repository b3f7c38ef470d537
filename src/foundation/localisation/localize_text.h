#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"

namespace crystalhold {

/// On waking, gives the `Text` on its object the current language's font and, unless the key is empty, the key's text.
class LocalizeText : public Component {
public:
    explicit LocalizeText(std::string key = {}) : keyIndex(std::move(key)) {}

    std::string keyIndex;

protected:
    virtual std::string Localized() const;

private:
    void Awake() override;
};

/// The same for a text whose place {0} takes a number.
class LocalizeTextWithValue : public LocalizeText {
public:
    explicit LocalizeTextWithValue(std::string key = {}, float number = 0)
        : LocalizeText(std::move(key)), value(number) {}

    float value;

private:
    std::string Localized() const override;
};

}  // namespace crystalhold
