// Level 9, Piano: the piano plays the beginning of a melody, one note more each round, and the child plays it
// back.
#pragma once

#include <set>

#include "Classes/levels/LevelContract.h"

namespace marrowpine {

class Phase9 : public LevelContract {
 public:
  static Ref<Phase9> create() { return make<Phase9>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase9() : LevelContract({.number = 9, .startsWithTouch = false, .startVocal = "play the music.ogg"}) {}

 private:
  struct Key {
    Ref<Sprite> sprite;
    // The finger that holds it down.
    std::optional<int> finger;
  };

  void build() override;
  void addPanels();
  void Hint();

  // ---- The piano's turn. Keys count from 0 at the left.
  void Listen();
  void Music_Sequence_Call();
  void Key_Pressed(int key);
  void Your_Turn();
  void Play_Sound(int key);
  void showKey(int key, bool pressed);

  // ---- The child's turn.
  int note(int index) const;
  std::optional<int> keyAt(Point point) const;
  void Right_Key_Press_End(Point point);
  void Wrong_Key_Press_Begin(Point point);
  void replayRound();
  void releaseKeyOf(int finger);
  void touchesBegan(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override;

  int melodyNo = 0;
  int roundLength = 1;
  int notesPlayed = 0;
  // From a wrong key until the round has been played again, fingers only let go of their keys.
  bool awaitingReplay_ = false;
  // Those that came down on a wrong key or during that wait. However long they stay, their end means nothing.
  std::set<int> spentFingers_;
  std::array<Key, 8> keys;
  Ref<Label> noteDisplay;
  Ref<Sprite> listenPanel;
  Ref<Sprite> turnPanel;
  Ref<Sprite> starIcon;
};

}  // namespace marrowpine
