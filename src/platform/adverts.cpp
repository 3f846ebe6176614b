/*
 * Gives advert units and load errors their fixed texts; a unit value outside the listed cases
 * gives "?".
 */
#include "platform/adverts.h"

namespace quorlin {

const char* adUnitName(AdUnit unit) {
  switch (unit) {
    case AdUnit::Interstitial: return "interstitial";
    case AdUnit::Rewarded: return "rewarded";
    case AdUnit::RewardedKey: return "rewarded_key";
  }
  return "?";
}

const char* adLoadErrorName(AdLoadError error) {
  return error == AdLoadError::NoFill ? "no fill" : "no network";
}

}  // namespace quorlin
