// The star counter in a level's top-left corner, and the keeper of each level's best stars.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class StarCollection : public Layer {
 public:
  static Ref<StarCollection> create() { return make<StarCollection>(); }
  void init() override;

  static void addStar() { ++game.currantStar; }
  // Stores this play's stars as the running level's best, unless the best is higher.
  static void earnStar();
  // The best of the running level, and of any level, within 0 to 9999 whatever the file says.
  static int getStar() { return getStarInLavel(game.Which_Phase); }
  static int getStarInLavel(int level);

 private:
  void updateStar();

  Ref<Label> number_;
};

}  // namespace marrowpine
