// Level 17, "Do as said": a puppet stands on a stage, and a voice tells the child to touch one of its parts,
// or not to. A part touched in time earns a star. From the thirtieth round on, a wrong touch ends the level.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "Classes/levels/Puppet.h"
#include "engine/scene/Scene.h"

namespace marrowpine {

class Phase17_Touch : public LevelContract {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Phase17_Touch> create() { return make<Phase17_Touch>(); }
  Phase17_Touch();

 private:
  struct Command {
    const BodyPart* part;
    bool forbids;

    const BodyPart::Command& wording() const { return forbids ? part->doNotTouch : part->touch; }
  };

  struct Light {
    Ref<Sprite> sprite;
    Rect switchBox;
    bool lit = true;
  };

  void build() override;
  void addLights();
  void addPanel();

  void StartGame();
  void writeCommand();
  void counterUpdate();
  void demonstrate();
  void hintDisplay();

  void touchesBegan(Touches touches) override;
  void switchLights(Point point);
  void answerRight(Point point);
  void answerWrong();
  void endDoNotCommand();
  void slidePanel(Point target);

  Puppet puppet;
  std::array<Light, 2> lights;
  Ref<Sprite> instructionPanel;
  Ref<Label> commandLabel;
  Ref<Label> countdownLabel;
  std::vector<Ref<Sprite>> demoHands;

  // One more than the right answers given in time.
  int round = 1;
  // None between a right answer and the next command; a do-not command holds until the next.
  std::optional<Command> command;
  // Ticks left; 0 once a touch command has been missed.
  int countdown = 0;
};

}  // namespace marrowpine
