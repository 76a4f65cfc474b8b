/*
 * Runs the game in a desktop window. Each round of the loop sleeps until the next step is due,
 * passes on the waiting events, advances the game by the steps that have come due and draws one
 * frame. While the window is minimised the loop blocks on events instead. Leaving is a flag that
 * the loop tests, so whoever sets it lets the current round finish before the settings are
 * flushed.
 */
#include "desktop/Desktop.h"

#include <filesystem>
#include <limits>
#include <thread>

#include "desktop/ExitQuestion.h"
#include "desktop/FramePacer.h"
#include "desktop/PicturePlace.h"
#include "engine/platform/Log.h"

namespace marrowpine {
namespace {

using engine::director;
using engine::Point;
using Clock = std::chrono::steady_clock;

constexpr const char* kFingerMark = "desktop_Finger.png";
// In g. It takes the floating bubble across the screen in about two seconds.
constexpr float kArrowTilt = 0.5;

// Beside the program in a build folder; where the installation puts them otherwise.
std::string findAssets() {
  std::error_code ignored;
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  const std::filesystem::path built = programFolder / "assets";
  const std::filesystem::path installed = (programFolder / MARROWPINE_INSTALLED_ASSETS).lexically_normal();
  // The build folder wins when both exist. The finger mark stands for the whole set: a folder
  // without it is passed over.
  for (const auto& folder : {built, installed}) {
    if (std::filesystem::exists(folder / kFingerMark, ignored)) return folder;
  }
  throw StartError("the pictures and sounds are missing from " + built.string() + " and " +
                   installed.string() + "; in a build folder 'cmake --build " + programFolder.string() +
                   " --target assets' makes them, and an installed program needs 'cmake --install' again");
}

// Each key counts as 0 or 1, so opposite keys cancel out, and right with up gives (0.5, 0.5).
Point arrowTilt() {
  const Uint8* held = SDL_GetKeyboardState(nullptr);
  return Point(held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT],
               held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN]) *
         kArrowTilt;
}

}  // namespace

// Members are built in the order of their declaration, so missing assets throw before a window
// opens.
Desktop::Desktop(Options options)
    : options_(std::move(options)),
      assetFolder_(findAssets()),
      window_(options_.fullscreen),
      app_(*this, {.sound = engine::openSoundDevice()}),
      fingers_(director().input()),
      fingerMark_(engine::Sprite::create(kFingerMark)) {}

void Desktop::run() {
  app_.launch();
  FramePacer pacer(Clock::now());
  while (!leaving_) {
    std::this_thread::sleep_until(pacer.nextStep());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (window_.minimised()) {
      waitInBackground();
      // A fresh pacer starts from now, so the time spent minimised is not owed as steps.
      pacer = FramePacer(Clock::now());
    } else {
      advance(pacer.takeDueSteps(Clock::now()));
      draw();
    }
  }
  // Not everything that a screen stores is flushed at once.
  engine::settings().flush();
}

void Desktop::waitInBackground() {
  engine::debugLog("Going to the background");
  fingers_.cancelAll();
  app_.enterBackground();
  // SDL_WaitEvent sleeps until something happens. The flag is tested first, so a quit that arrives
  // while minimised ends the wait, and the game is then not brought to the foreground.
  for (SDL_Event event; !leaving_ && window_.minimised() && SDL_WaitEvent(&event);) handle(event);
  if (!leaving_) app_.enterForeground();
}

void Desktop::advance(long steps) {
  director().input().setTilt(arrowTilt());
  // A weak pointer does not keep the old scene alive. If the scene is gone after the steps, lock()
  // gives null, which also differs from the new scene.
  const std::weak_ptr<engine::Scene> before = director().runningScene();
  app_.advance(static_cast<double>(steps) * engine::kStepSeconds);
  // A finger parked on one screen means nothing on the next.
  if (before.lock() != director().runningScene()) fingers_.cancelParked();
}

void Desktop::draw() {
  director().draw(drawList_);
  for (const Point place : fingers_.unseen()) {
    fingerMark_->setPosition(place);
    fingerMark_->draw(drawList_, fingerMark_->toParent());
  }
  // The game keeps its shape, between black bars where the window has another.
  const engine::Surface pixels = window_.pixelArea();
  const PicturePlace picture = PicturePlace::within(pixels);
  // The vertical offset is counted from the opposite edge: in an area 1000 high, a picture 800
  // high with an offset of 150 gets 50.
  renderer_.draw(drawList_, {picture.x, pixels.height - picture.y - picture.size.height, picture.size.width,
                             picture.size.height});
  window_.showFrame();
}

void Desktop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      leaving_ = true;
      break;
    case SDL_KEYDOWN:
      // A held key sends repeats, and each would count as another press of the back key, opening
      // and closing the exit page in turn.
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) director().input().backKey();
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touch pad reports its fingers too, but those only move the mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      [[fallthrough]];
    default:
      windowInput_.handle(event, window_.mouseArea());
  }
}

void Desktop::openExitPage() {
  if (exitQuestion_) {
    exitQuestion_.remove();
    return;
  }
  // Presses begun on the screen below are cancelled before the page covers it, so their release
  // does not act there.
  fingers_.cancelAll();
  const auto question = ExitQuestion::create([this] { leaving_ = true; });
  // The highest z draws the page over the rest of the scene.
  exitQuestion_.open(director().runningScene()->add(question, std::numeric_limits<int>::max()));
}

}  // namespace marrowpine
