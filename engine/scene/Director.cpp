/*
 * Keeps a stack whose top is the scene wanted on stage, and brings running_ into line with it at
 * the end of a step. Apart from the first scene, pushing, replacing and popping only edit the
 * stack and the requested transition, which changeScene() later takes up. While a transition runs,
 * outgoing_ and running_ are both on stage, until finishTransition() takes the old one off.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Clock.h"

namespace engine {

void Director::replaceScene(Ref<Scene> scene, Transition transition) {
  if (!stack_.empty()) dropTopScene();
  pushScene(std::move(scene));
  // Set after pushScene(), which clears the request.
  requested_ = transition;
}

void Director::pushScene(Ref<Scene> scene) {
  stack_.push_back(std::move(scene));
  requested_ = {};
  // The very first scene has no step to wait for.
  if (!running_) changeScene();
}

void Director::popScene() {
  if (stack_.size() < 2) return;
  dropTopScene();
  requested_ = {};
}

void Director::shutDown() {
  finishTransition();
  while (!stack_.empty()) dropTopScene();
  // The stack is empty by now, so takeOffStage() also cleans the scene up.
  if (running_) takeOffStage(std::exchange(running_, nullptr));
  removed_.clear();
}

void Director::dropTopScene() {
  const Ref<Scene> scene = std::move(stack_.back());
  stack_.pop_back();
  // One that is on stage goes when the step ends.
  if (!scene->onStage()) scene->cleanUp();
  // Keeps the scene alive until the step ends, as its own code may have asked for the change.
  removed_.push_back(scene);
}

bool Director::changingScene() const { return outgoing_ || (!stack_.empty() && stack_.back() != running_); }

void Director::step() {
  const Node* const shown = outgoing_ ? outgoing_.get() : running_.get();
  {
    // Made before input is delivered, so actions and timers that input starts wait for the next
    // step.
    Clock clock;
    input_.deliver([this] { return changingScene() ? nullptr : running_.get(); });
    // A screen that input has just sent away gets no more time: its successor is built already, and may share
    // state with it.
    if (outgoing_ || !changingScene()) clock.tick({outgoing_.get(), running_.get()});
  }
  if (outgoing_) advanceTransition();
  if (!stack_.empty() && stack_.back() != running_) changeScene();
  const bool sceneLeft = !outgoing_ && shown != running_.get();
  removed_.clear();
  // Comes after removed_ is emptied, so dropped nodes no longer hold their pictures.
  if (sceneLeft) Picture::releaseUnused();
}

void Director::changeScene() {
  // Ends a transition that is still running, so no more than two scenes are ever on stage.
  finishTransition();
  if (running_) input_.abandonFingers(*running_);
  outgoing_ = std::exchange(running_, stack_.back());
  transition_ = std::exchange(requested_, {});
  // Without a transition the old scene exits before the new one enters.
  if (transition_.kind == Transition::Kind::None) finishTransition();
  running_->enter();
  // The advance below raises this to 0, which sets the opening state before the first frame is
  // drawn.
  transitionSteps_ = -1;
  if (outgoing_) advanceTransition();
}

void Director::advanceTransition() {
  const double time = ++transitionSteps_ * kStepSeconds;
  if (time >= transition_.duration - kTimeTolerance) return finishTransition();

  const auto left = static_cast<float>(1 - time / transition_.duration);
  if (transition_.kind == Transition::Kind::FadeThroughBlack) {
    if (!curtain_) curtain_ = ColourLayer::create(kBlack, 0);
    // The curtain is fully opaque at left = 0.5, just when the scenes swap; at 0.75 its opacity is
    // 127.
    curtain_->setOpacity(static_cast<int>(255 * (1 - std::abs(1 - 2 * left))));
    outgoing_->setVisible(left > 0.5f);
    running_->setVisible(left <= 0.5f);
  } else {
    const float side = transition_.kind == Transition::Kind::MoveInFromTop ? 1 : -1;
    // Squaring slows the arrival: halfway through, 192 of the 768 points remain.
    running_->setPosition({0, side * kWindowSize.height * left * left});
  }
}

void Director::finishTransition() {
  if (!outgoing_) return;
  curtain_.reset();
  running_->setVisible(true);
  running_->setPosition({});
  takeOffStage(std::exchange(outgoing_, nullptr));
}

void Director::takeOffStage(const Ref<Scene>& scene) {
  scene->exit();
  // A scene still on the stack was merely covered by a push and must keep its state for its
  // return.
  if (std::ranges::find(stack_, scene) == stack_.end()) scene->cleanUp();
}

void Director::visitVisible(const std::function<void(Node&, const Transform&)>& visitor) const {
  for (Node* root : std::initializer_list<Node*>{outgoing_.get(), running_.get(), curtain_.get()}) {
    if (root) root->visitVisible(visitor);
  }
}

void Director::draw(DrawList& list) const {
  list.clear();
  visitVisible([&list](Node& node, const Transform& toScreen) { node.draw(list, toScreen); });
}

}  // namespace engine
