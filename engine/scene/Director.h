// Runs the stack of scenes in steps of exactly 1/60 s: input, actions, updates, timers, then a pending change
// of scene. Changes wait for the step's end, so the new screen is built while the old one still lives.
#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

class Director {
 public:
  Director() = default;
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // Replaces the top scene, or runs the first.
  void replaceScene(Ref<Scene> scene, Transition transition = {});
  // Takes the running scene off stage intact.
  void pushScene(Ref<Scene> scene);
  // Resumes every node of the scene that returns. The last scene is never popped.
  void popScene();
  // Drops every scene at once.
  void shutDown();
  // Whether a change is pending or a transition runs; no input is delivered meanwhile.
  bool changingScene() const;
  // The scene on stage; during a transition, the one that is coming in. Null before the first scene.
  const Ref<Scene>& runningScene() const { return running_; }

  InputDispatcher& input() { return input_; }
  void step();
  // Calls `visitor` for every visible node on stage, in drawing order.
  void visitVisible(const std::function<void(Node&, const Transform& toScreen)>& visitor) const;
  // Clears the list and fills it with the present frame.
  void draw(DrawList& list) const;

 private:
  friend class Node;

  void changeScene();
  void advanceTransition();
  void finishTransition();
  void dropTopScene();
  void takeOffStage(const Ref<Scene>& scene);

  InputDispatcher input_;
  std::vector<Ref<Scene>> stack_;
  Ref<Scene> running_;
  // Still on stage while a transition runs.
  Ref<Scene> outgoing_;
  Ref<ColourLayer> curtain_;
  Transition requested_;
  Transition transition_;
  int transitionSteps_ = 0;
  // Nodes removed during the step, kept until its end.
  std::vector<Ref<Node>> removed_;
};

}  // namespace engine
