// The real game on the real assets, without a window: fingers and keys go in; what is on screen, the sounds,
// the host's calls and the settings file come out. A seed and a list of inputs always give the same play.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Geometry.h"

namespace engine {
class FileLayer;
class InputDispatcher;
}  // namespace engine

namespace marrowpine::testing {

using engine::Colour;
using engine::Point;
using engine::Rect;
using Names = std::vector<std::string>;

// A new empty folder that is deleted with the object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The folder "assets" beside the running program.
std::string builtAssetFolder();

// A visible picture, particle effect, label or clock.
struct Seen {
  // On screen, in design points; it may lie outside the window.
  Rect box;
  // What it paints there: for a label, its letters with their outline.
  Rect painted;
  // With that of all its ancestors.
  float rotation = 0;
  int opacity = 255;
  Colour colour;
  std::string picture;
  std::optional<std::string> text;
  std::optional<float> percent;

  Point centre() const { return box.centre(); }
};

struct Sound {
  std::string file;
  float pitch = 1;
  float volume = 1;
};

class Harness {
 public:
  // Read at each launch, but the date at every moment.
  struct Options {
    // A temporary folder when empty.
    std::string dataFolder{};
    unsigned seed = 1;
    std::string date = "2025-03-10";
    std::string locale = "en";
    // What the game's settings go through; the disk when null.
    std::shared_ptr<engine::FileLayer> files{};
  };

  Harness();
  explicit Harness(Options chosen);
  ~Harness();

  Options options;
  // If set, it is handed every step to run, for measuring.
  std::function<void(const std::function<void()>& step)> aroundStep;

  // The game launches at the first step.
  void step(int count = 1);
  // Ends the process as a kill would: only what was flushed is left for the launch at the next step.
  void restart();
  // Since the harness was made.
  long stepsRun() const;

  // Input takes effect in the next step.
  void down(int finger, Point point);
  void move(int finger, Point point);
  void up(int finger, Point point);
  void cancel(int finger);
  void back();
  void tilt(Point gravity);
  void background();
  void foreground();
  void scale(const std::string& text);
  void message(const std::string& text);

  // Stores and flushes.
  void set(const std::string& key, int value);
  void set(const std::string& key, bool value);
  // As spelt in the file ("12", "true"): in memory, and in the file.
  std::optional<std::string> value(const std::string& key);
  std::optional<std::string> saved(const std::string& key);
  // As the game reads them: through the store's own bool getter where the file spells "true" or "false",
  // otherwise through its int getter, so that " 250" is 0 here as it is on the coin board.
  using Reading = std::variant<bool, int>;
  std::optional<Reading> valueAsRead(const std::string& key);
  std::optional<Reading> savedAsRead(const std::string& key);

  // The class of the running screen, such as "Phase2".
  std::string screen();
  // In drawing order.
  std::vector<Seen> look();
  // Each gives what happened since it was last asked. Host calls go by their Java names: "call_multilang 10".
  std::vector<Sound> takeSounds();
  Names takeHostCalls();
  Names takeMissing();
  // The effects that loop at this moment, paused or not, and the music that is playing.
  Names loopingEffects() const;
  std::optional<Sound> music() const;
  int liveNodes() const;
  int liveBodies() const;

  // Builds the frame's draw list and no more.
  void buildFrame();
  // Draws the frame with OpenGL and waits until it is finished.
  void drawFrame();
  engine::Pixels pixels();
  void shot(const std::string& pngFile);

 private:
  struct State;
  // Makes the game, unlaunched, if there is none.
  void prepare();
  engine::InputDispatcher& input();

  std::unique_ptr<State> state_;
};

}  // namespace marrowpine::testing
