// The sweeping machine of level 7, with its cogs, gauge and lamps at work. It is laid out on a whole window,
// facing left, and is moved, turned and mirrored as one.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class VacuumMachine : public Layer {
 public:
  static Ref<VacuumMachine> create() { return make<VacuumMachine>(); }
  void init() override;

 private:
  void lightOnOff();

  std::array<Ref<Sprite>, 4> lights_;
  std::size_t nextLight_ = 0;
};

}  // namespace marrowpine
