// The game from launch to exit. A host makes one, feeds director().input(), and calls advance() before each
// frame it draws. Everything here belongs to that one thread.
#pragma once

#include "Classes/app/Host.h"
#include "engine/Engine.h"

namespace marrowpine {

class GameApp {
 public:
  // Starts the engine with the host's folders and resets the game-wide state; shows nothing yet.
  GameApp(Host& host, engine::Devices devices);
  ~GameApp();

  // Writes the defaults of a first launch, settles the language and runs the splash.
  void launch();
  void enterBackground();
  void enterForeground();

  // Runs the steps that `seconds` of real time ask for, none in the background, and tells how many.
  int advance(double seconds);

 private:
  engine::Engine engine_;
  bool inBackground_ = false;
};

}  // namespace marrowpine
