#pragma once

#include "foundation/audio/volume_popup.h"

namespace crystalhold {

/// The lobby's options: the volumes, and links to two pages of the maker's site.
class OptionUI : public VolumePopup {
public:
    static OptionUI* Instance();

    static void OnCickTermsOfService();
    static void OnCickPrivacyPolicy();

private:
    void Awake() override;
};

}  // namespace crystalhold
