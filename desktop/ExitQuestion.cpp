/*
 * Shows two cards on a board that pops up over a dusky layer, and acts on the one that is pressed
 * and released. One finger at a time can hold a card; its release on the same card either calls
 * the leave callback or removes the page.
 */
#include "desktop/ExitQuestion.h"

#include <utility>

namespace marrowpine {
namespace {

using namespace engine;

// Ahead of every menu and overlay of the game.
constexpr int kTouchPriority = -100000;
constexpr Colour kDusk{40, 26, 48};
constexpr int kDuskOpacity = 170;
constexpr Point kStayPlace{336, 356};
constexpr Point kLeavePlace{688, 356};
constexpr double kPopSeconds = 0.3;
constexpr float kPopFromScale = 0.7;
constexpr float kPressedScale = 0.95;

}  // namespace

Ref<ExitQuestion> ExitQuestion::create(std::function<void()> leave) {
  return make<ExitQuestion>(std::move(leave));
}

void ExitQuestion::init() {
  takeTouchesOneByOne({.priority = kTouchPriority, .swallows = true});
  setTouchEnabled(true);
  add(ColourLayer::create(kDusk, kDuskOpacity));
  const auto board = add(Layer::create());
  board->addSprite("desktop_Question.png", kWindowCentre);
  stayCard_ = board->addSprite("desktop_Stay.png", kStayPlace);
  leaveCard_ = board->addSprite("desktop_Leave.png", kLeavePlace);
  board->setScale(kPopFromScale);
  board->run(eased(Ease::BackOut, scaleTo(kPopSeconds, 1)));
}

Sprite* ExitQuestion::answerAt(Point point) const {
  // The boxes are taken in this layer's space, so they fit the cards even while the board is still
  // growing.
  for (const auto& card : {stayCard_, leaveCard_}) {
    if (card->boundingBoxIn(*this).contains(point)) return card.get();
  }
  return nullptr;
}

bool ExitQuestion::touchBegan(const Touch& touch) {
  // While a card is held, other fingers change nothing, though they are still claimed. A finger
  // that missed both cards leaves the way open for the next.
  if (!pressed_) {
    pressed_ = answerAt(touch.position);
    pressingFinger_ = touch.id;
    if (pressed_) pressed_->setScale(kPressedScale);
  }
  return true;
}

void ExitQuestion::touchEnded(const Touch& touch) {
  // The card is read before touchCancelled, which clears it and restores its size. A finger that
  // slid off its card before lifting gives no answer.
  const Sprite* answer = touch.id == pressingFinger_ ? pressed_ : nullptr;
  touchCancelled(touch);
  if (!answer || answer != answerAt(touch.position)) return;
  if (answer == leaveCard_.get()) {
    leave_();
  } else {
    removeFromParent();
  }
}

void ExitQuestion::touchCancelled(const Touch& touch) {
  if (pressed_ && touch.id == pressingFinger_) std::exchange(pressed_, nullptr)->setScale(1);
}

}  // namespace marrowpine
