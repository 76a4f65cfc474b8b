/*
 * Drives one GameApp inside the test's process, with recorders for host and sound, a seeded random
 * source and a clock that stands at noon of the chosen date. prepare() makes the app when it is
 * first needed, step() launches it once and then advances it by fixed steps, and restart() drops
 * it so that the next call makes another. Sounds started, host calls and missing names gather in
 * State across restarts until they are taken.
 */
#include "tests/support/Harness.h"

#include <GLES2/gl2.h>
#include <cxxabi.h>

#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <utility>

#include "Classes/app/GameApp.h"
#include "Classes/bridge/MessageBridge.h"
#include "Classes/bridge/ViewScaleRequest.h"
#include "Classes/physics/PhysicsWorld.h"
#include "engine/platform/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/support/OffscreenContext.h"
#include "tests/support/Recorders.h"

namespace marrowpine::testing {
namespace {

using namespace engine;

constexpr int kWidth = static_cast<int>(kWindowSize.width);
constexpr int kHeight = static_cast<int>(kWindowSize.height);

std::optional<Harness::Reading> readAsTheGameDoes(const Settings& store, const std::string& key) {
  const std::optional<std::string> text = store.text(key);
  if (!text) return std::nullopt;
  if (text == "true" || text == "false") return store.getBool(key);
  return store.getInt(key);
}

Moment noonOf(const std::string& date) {
  std::tm day{};
  if (!strptime(date.c_str(), "%Y-%m-%d", &day)) throw std::runtime_error("not a date: " + date);
  day.tm_hour = 12;
  // Lets mktime find out whether summer time holds on that day. With the 0 of the empty struct,
  // noon of a summer day would become 13:00 in a zone that has it.
  day.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&day));
}

// The order counts: the context is made current before the renderer is constructed, and goes after
// it.
struct Display {
  OffscreenContext context{kWidth, kHeight};
  Renderer renderer;
};

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "marrowpine-XXXXXX") {
  // mkdtemp writes the real name over the six X in path_ itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports a failure instead of throwing, which in a destructor
  // would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string builtAssetFolder() {
  // The link leads to the running program, so the result does not depend on the folder the test
  // was started in.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

// The app stands last and so is destroyed before the recorders and the random generator it was
// made with.
struct Harness::State {
  TemporaryFolder temporary;
  HostRecorder host;
  SoundRecord sounds;
  Names missing;
  std::mt19937 random;
  long steps = 0;
  bool launched = false;
  DrawList frame;
  std::unique_ptr<Display> display;
  std::unique_ptr<GameApp> app;
};

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options chosen) : options(std::move(chosen)), state_(std::make_unique<State>()) {
  setMissingListener([this](const std::string& what) { state_->missing.push_back(what); });
}

// The app ends while state_ is still there for the listener to write to. The listener captures
// this, so it must not outlive the harness.
Harness::~Harness() {
  state_->app.reset();
  setMissingListener({});
}

// Reads the data folder and the file layer from the options, so a set() before the first step
// already fixes both until the next restart(). Seed and locale wait for the launch.
void Harness::prepare() {
  if (state_->app) return;
  state_->host.assets = builtAssetFolder();
  state_->host.data = options.dataFolder.empty() ? state_->temporary.path() : options.dataFolder;
  state_->app =
      std::make_unique<GameApp>(state_->host, Devices{.sound = recordInto(state_->sounds),
                                                      .random = [this] { return state_->random(); },
                                                      .clock = [this] { return noonOf(options.date); },
                                                      .files = options.files});
}

void Harness::step(int count) {
  prepare();
  if (!std::exchange(state_->launched, true)) {
    // Seeded at the launch, not once for the harness, so that a restart deals the same numbers
    // again, however many were drawn before.
    state_->random.seed(options.seed);
    state_->host.language = options.locale;
    state_->app->launch();
  }
  const auto oneStep = [this] { state_->app->advance(kStepSeconds); };
  for (int done = 0; done < count; ++done, ++state_->steps) aroundStep ? aroundStep(oneStep) : oneStep();
}

// Makes no new app, which leaves time to change the options or, as restartFromFile() does, to
// write the settings file before the next call reads it. Without an app it does nothing.
void Harness::restart() {
  if (!state_->app) return;
  // A killed process flushes nothing on its way out, so the folder is put back as it was.
  namespace files = std::filesystem;
  const TemporaryFolder before;
  files::copy(state_->host.data, before.path());
  state_->app.reset();
  files::copy(before.path(), state_->host.data,
              files::copy_options::overwrite_existing | files::copy_options::recursive);
  // Voices of the ended app must not show up in loopingEffects() or music() of the next one. The
  // list of started sounds stays for takeSounds().
  state_->sounds.playing.clear();
  state_->launched = false;
}

long Harness::stepsRun() const { return state_->steps; }

InputDispatcher& Harness::input() {
  prepare();
  return director().input();
}

void Harness::down(int finger, Point point) { input().pointerDown({finger, point}); }

void Harness::move(int finger, Point point) {
  const Pointer moved[] = {{finger, point}};
  input().pointersMoved(moved);
}

void Harness::up(int finger, Point point) { input().pointerUp({finger, point}); }
void Harness::cancel(int finger) { input().pointerCancelled(finger); }
void Harness::back() { input().backKey(); }
void Harness::tilt(Point gravity) { input().setTilt(gravity); }

void Harness::background() {
  prepare();
  state_->app->enterBackground();
}

void Harness::foreground() {
  prepare();
  state_->app->enterForeground();
}

void Harness::scale(const std::string& text) {
  prepare();
  requestViewScale(text);
}

void Harness::message(const std::string& text) {
  prepare();
  MessageBridge::receive(text);
}

void Harness::set(const std::string& key, int value) {
  prepare();
  settings().setInt(key, value);
  // restart() brings back only what is in the folder, so an unflushed value would be lost there.
  settings().flush();
}

void Harness::set(const std::string& key, bool value) {
  prepare();
  settings().setBool(key, value);
  settings().flush();
}

std::optional<std::string> Harness::value(const std::string& key) {
  prepare();
  return settings().text(key);
}

std::optional<std::string> Harness::saved(const std::string& key) {
  prepare();
  // A second store reads the folder afresh, so it shows what was flushed, where value() shows what
  // the running game holds in memory.
  return Settings(state_->host.data).text(key);
}

std::optional<Harness::Reading> Harness::valueAsRead(const std::string& key) {
  prepare();
  return readAsTheGameDoes(settings(), key);
}

std::optional<Harness::Reading> Harness::savedAsRead(const std::string& key) {
  prepare();
  return readAsTheGameDoes(Settings(state_->host.data), key);
}

std::string Harness::screen() {
  if (!state_->launched) return "";
  // The screen is the first child of the running scene; typeid on the reference gives its actual
  // class, not Node.
  const Node& screen = *director().runningScene()->children().front();
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled.get();
  // Cuts off the namespaces: "a::b::Phase2" gives "Phase2". Without a colon, npos + 1 wraps to 0
  // and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

std::vector<Seen> Harness::look() {
  prepare();
  std::vector<Seen> seen;
  director().visitVisible([&seen](Node& node, const Transform& toScreen) {
    Appearance appearance = node.appearance();
    if (!appearance.picture && !appearance.text && !appearance.percent) return;
    float rotation = 0;
    // Adds up the node and all its ancestors: 15 degrees in a parent turned by 30 give 45.
    for (const Node* each = &node; each; each = each->parent()) rotation += each->rotation();
    const Rect box = toScreen.apply(Rect{0, 0, node.size().width, node.size().height});
    seen.push_back({.box = box,
                    .painted = appearance.painted ? toScreen.apply(*appearance.painted) : box,
                    .rotation = rotation,
                    .opacity = node.opacity(),
                    .colour = node.colour(),
                    .picture = std::move(appearance.picture).value_or(""),
                    .text = std::move(appearance.text),
                    .percent = appearance.percent});
  });
  return seen;
}

std::vector<Sound> Harness::takeSounds() { return std::exchange(state_->sounds.started, {}); }
Names Harness::takeHostCalls() { return std::exchange(state_->host.calls, {}); }
Names Harness::takeMissing() { return std::exchange(state_->missing, {}); }

Names Harness::loopingEffects() const {
  Names files;
  for (const auto& [voice, playing] : state_->sounds.playing) {
    if (playing.request.loop && !playing.request.music) files.push_back(playing.request.file);
  }
  return files;
}

std::optional<Sound> Harness::music() const {
  for (const auto& [voice, playing] : state_->sounds.playing) {
    if (playing.request.music && !playing.paused)
      return Sound{playing.request.file, 1, playing.request.volume};
  }
  return std::nullopt;
}

int Harness::liveNodes() const { return Node::liveCount(); }
int Harness::liveBodies() const { return PhysicsWorld::liveBodies(); }

void Harness::buildFrame() {
  prepare();
  director().draw(state_->frame);
}

void Harness::drawFrame() {
  // Made at the first drawing and kept over restarts, so a test that draws nothing needs no
  // OpenGL.
  if (!state_->display) state_->display = std::make_unique<Display>();
  buildFrame();
  state_->display->renderer.draw(state_->frame, kWidth, kHeight);
  // Waits for the drawing itself; without it a measured time could cover only the handing over of
  // commands.
  glFinish();
}

Pixels Harness::pixels() {
  drawFrame();
  return Renderer::readPixels(kWidth, kHeight);
}

void Harness::shot(const std::string& pngFile) { writePng(pngFile, pixels()); }

}  // namespace marrowpine::testing
