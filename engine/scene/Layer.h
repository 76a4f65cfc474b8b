// A window-sized node that can take touches, the back key and tilt. It is placed by its lower-left corner,
// but scales and turns about its anchor, the centre by default.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  struct OneByOne {
    // Lower numbers are asked first; among equals, the layer that began listening last.
    int priority = 0;
    // Whether a claimed finger is kept from everyone else.
    bool swallows = false;
  };

  static Ref<Layer> create() { return std::make_shared<Layer>(); }
  Layer();
  // Builds the layer's content; see make().
  virtual void init() {}

  // With touch off a layer gets nothing, so it may later get a move or an end without its begin.
  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled);
  // Chooses the touchBegan family of handlers instead of the touchesBegan family.
  void takeTouchesOneByOne(OneByOne mode) { oneByOne_ = mode; }
  void setBackKeyEnabled(bool enabled);
  void setTiltEnabled(bool enabled) { tiltEnabled_ = enabled; }

 protected:
  // The fingers that nobody swallowed. A move carries all that are down, moved or not.
  virtual void touchesBegan(Touches) {}
  virtual void touchesMoved(Touches) {}
  virtual void touchesEnded(Touches) {}
  virtual void touchesCancelled(Touches) {}

  // Returning true claims the finger: only then do its moves and its end follow. Switching touch off or
  // leaving the stage cancels the claimed fingers.
  virtual bool touchBegan(const Touch&) { return false; }
  virtual void touchMoved(const Touch&) {}
  virtual void touchEnded(const Touch&) {}
  virtual void touchCancelled(const Touch&) {}

  // Every listening layer gets each press, in the order they began listening, even if an earlier one removes
  // it.
  virtual void backKeyPressed() {}
  // Once a step, in g along the screen's axes: positive x rolls things right, positive y up.
  virtual void tilted(Point /*gravity*/) {}

  // Overrides must call these.
  void onEnter() override;
  void onExit() override;

 private:
  friend class InputDispatcher;

  void cancelClaims();

  std::optional<OneByOne> oneByOne_;
  std::vector<Touch> claimed_;
  // When the layer began listening; 0 until it does. They survive a push, so a pop restores the order.
  std::uint64_t touchSince_ = 0;
  std::uint64_t backKeySince_ = 0;
  bool touchEnabled_ = false;
  bool backKeyEnabled_ = false;
  bool tiltEnabled_ = false;
};

// A layer filled with its colour at its opacity; at opacity 0, a container of any size.
class ColourLayer : public Layer {
 public:
  static Ref<ColourLayer> create(Colour colour, int opacity, Size size = kWindowSize);
  void draw(DrawList& list, const Transform& toScreen) override;
};

}  // namespace engine
