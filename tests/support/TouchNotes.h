// A layer that notes each set of touches it hears as one line, "began", "moved", "ended" or "cancelled"
// followed by each touch as the test chooses to write it, and the back key as "back".
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

struct TouchNotes : Layer {
  using Write = std::function<std::string(const Touch&)>;

  TouchNotes(std::vector<std::string>& log, Write write) : log(log), write(std::move(write)) {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
  }
  void note(std::string line, Touches touches) {
    for (const Touch& touch : touches) line += " " + write(touch);
    log.push_back(std::move(line));
  }
  void touchesBegan(Touches touches) override { note("began", touches); }
  void touchesMoved(Touches touches) override { note("moved", touches); }
  void touchesEnded(Touches touches) override { note("ended", touches); }
  void touchesCancelled(Touches touches) override { note("cancelled", touches); }
  void backKeyPressed() override { log.push_back("back"); }

  std::vector<std::string>& log;
  Write write;
};

}  // namespace engine
