/*
 * Passes requests on to the host, which must be set first: host() dereferences the pointer that
 * GameApp's constructor fills. The advertisement and more-games calls also log after they return.
 */
#include "Classes/bridge/demoClass.h"

#include "Classes/app/Host.h"
#include "Classes/bridge/MyIntelligency.h"
#include "engine/platform/Log.h"

namespace marrowpine {

void demoClass::QVRPromotion_ShowMoreButton() {
  MyIntelligency::ShowMore();
  engine::debugLog(" Show More called");
}

void demoClass::QVRPromotion_HideMoreButton() {
  MyIntelligency::HideMore();
  engine::debugLog(" Hide More called");
}

void demoClass::ShowIadFullScreenAd() {
  MyIntelligency::ShowFullAds();
  engine::debugLog(" Full Ads called");
}

void demoClass::My_LanguageCodeIs(int languageId) { host().reportLanguage(languageId); }

}  // namespace marrowpine
