// The popup in which the player picks a language. A choice is stored for good and starts a new main screen.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class LanguageSelection : public Layer {
 public:
  static Ref<LanguageSelection> create() { return make<LanguageSelection>(); }
  void init() override;

 private:
  void close();
  void choose(int language);
  void touchesEnded(Touches touches) override;
};

}  // namespace marrowpine
