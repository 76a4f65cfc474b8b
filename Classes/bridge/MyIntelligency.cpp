#include "Classes/bridge/MyIntelligency.h"

#include "Classes/app/Host.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace marrowpine {
namespace {

// The prefix tells the host that this is no address to open. The unit is a setting of the build.
constexpr const char* kAdvertisementRequest = "admob" MARROWPINE_AD_UNIT;

}  // namespace

void MyIntelligency::ShowMore() { host().showMoreGames(true); }

void MyIntelligency::HideMore() { host().showMoreGames(false); }

void MyIntelligency::call_getInstance() {
  engine::audio().stopAllEffects();
  engine::debugLog("Open Web View......");
  host().openExitPage();
}

void MyIntelligency::setMainScreen(bool showing) {
  engine::settings().setBool("isMainScreen", showing);
  engine::settings().flush();
  host().reportMainScreen(showing);
  if (showing) engine::debugLog(" Mainscreen True called");
}

void MyIntelligency::ShowFullAds() { host().openUrl(kAdvertisementRequest); }

}  // namespace marrowpine
