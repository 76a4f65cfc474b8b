#include "Classes/app/GameApp.h"

#include "Classes/bridge/MessageBridge.h"
#include "Classes/bridge/ViewScaleRequest.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/economy/QVRRewards.h"
#include "Classes/locale/Language.h"
#include "Classes/shell/Splash.h"
#include "Classes/ui/GameDate.h"

namespace marrowpine {
namespace {

constexpr const char* kLaunchedBeforeKey = "isGameLaunchFirstTime";
constexpr int kMiniGames = 6;
constexpr int kBonusDays = 5;

Host* runningHost = nullptr;

Devices withFoldersOf(Host& host, Devices devices) {
  devices.assetFolder = host.assetFolder();
  devices.dataFolder = host.dataFolder();
  return devices;
}

// Today and the four days after it each get their slot of the daily bonus.
void writeBonusCalendar(const GameDate& today) {
  const int month = today.getMonth() + 1;
  settings().setInt("RewardDate", today.getDay());
  settings().setInt("RewardMonth", month);
  settings().setInt("RewardYear", today.getYear());
  for (int slot = 0; slot < kBonusDays; ++slot) {
    const int day = (today.getDay() + slot - 1) % today.getNoofDays(month) + 1;
    settings().setInt(format("isEnabled%d", day), slot);
  }
}

// In one write, so that the file has all of them or none.
void writeFirstLaunchDefaults() {
  settings().batch([] {
    for (const std::string& badge : numbered("RemainingMiniGameToPlay_%d", 1, kMiniGames))
      settings().setInt(badge, 0);
    settings().setInt("RemainingMinigameToPlay", kMiniGames);
    writeBonusCalendar(GameDate::createWithCurrentTime());
    QVRRewards::EarnCoins(0);
    settings().setBool(kLaunchedBeforeKey, true);
    settings().flush();
  });
}

void speak(int languageId) {
  game.LanguageID = languageId;
  demoClass::My_LanguageCodeIs(languageId);
}

}  // namespace

Host& host() { return *runningHost; }

GameApp::GameApp(Host& host, Devices devices) : engine_(withFoldersOf(host, std::move(devices))) {
  runningHost = &host;
  game = {};
}

GameApp::~GameApp() {
  // What was sent to this game must not reach a later one.
  MessageBridge::reset();
  applyViewScaleRequest();
}

void GameApp::launch() {
  debugLog("Marrowpine is starting");
  if (!settings().getBool(kLaunchedBeforeKey)) writeFirstLaunchDefaults();
  speak(deviceLanguageId());
  if (const auto chosen = chosenLanguageId()) speak(*chosen);
  director().replaceScene(Splash::scene());
}

void GameApp::enterBackground() {
  inBackground_ = true;
  // The fingers that are down now will be lifted where the game cannot see it.
  director().input().cancelAllPointers();
  audio().pauseMusic();
  audio().pauseAllEffects();
  // The process may be ended from here on without a word; a save that failed has no later chance.
  settings().retryFailedFlush();
}

void GameApp::enterForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  audio().resumeMusic();
  audio().resumeAllEffects();
}

int GameApp::advance(double seconds) {
  if (inBackground_) return 0;
  applyViewScaleRequest();
  MessageBridge::deliver();
  return engine_.advance(seconds);
}

}  // namespace marrowpine
