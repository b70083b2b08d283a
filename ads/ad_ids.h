// The mobile ad network's identifiers of this build, in slot order: two application identifiers
// and eight ad-unit identifiers, all read-only. Their values are the `ad_ids` setting (checked by
// the settings reader; its built-in values otherwise). Four have a reader: the welcome, save and
// exit interstitials and the bottom banner.
#pragma once

#include <string>

#include "engine/settings.h"

namespace ads {

class AdIds {
 public:
  explicit AdIds(const engine::Settings& settings);

  const std::string APP_ID_1;
  const std::string APP_ID_2;
  const std::string WELCOME_INTERSTITIAL_ID;
  const std::string UNIT_ID_4;
  const std::string SAVE_INTERSTITIAL_ID;
  const std::string UNIT_ID_6;
  const std::string EXIT_INTERSTITIAL_ID;
  const std::string UNIT_ID_8;
  const std::string BANNER_ID;
  const std::string UNIT_ID_10;
};

}  // namespace ads
