/*
 * Copies the ten slots of the ad id setting into named constants purely by position, so a
 * reordered setting would swap identifiers without any error.
 */
#include "ads/ad_ids.h"

namespace ads {

AdIds::AdIds(const engine::Settings& settings)
    : APP_ID_1(settings.adIds[0]),
      APP_ID_2(settings.adIds[1]),
      WELCOME_INTERSTITIAL_ID(settings.adIds[2]),
      UNIT_ID_4(settings.adIds[3]),
      SAVE_INTERSTITIAL_ID(settings.adIds[4]),
      UNIT_ID_6(settings.adIds[5]),
      EXIT_INTERSTITIAL_ID(settings.adIds[6]),
      UNIT_ID_8(settings.adIds[7]),
      BANNER_ID(settings.adIds[8]),
      UNIT_ID_10(settings.adIds[9]) {}

}  // namespace ads
