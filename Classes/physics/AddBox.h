// A box that carries a number and falls under physics.
#pragma once

#include "Classes/physics/BodySprite.h"

namespace marrowpine {

class AddBox : public BodySprite {
 public:
  static engine::Ref<AddBox> create(const std::string& picture) { return std::make_shared<AddBox>(picture); }
  using BodySprite::BodySprite;

  // Makes the body at (x, y) in design points.
  void setBody(PhysicsWorld& world, float x, float y, int number);
  bool isExist() const { return getBody() != nullptr; }
  // Forgets the body. The caller takes it by getBody() before, and destroys it afterwards.
  void death() { letGo(); }
  void replaceValue(int number) { value = number; }

  int value = 0;
};

}  // namespace marrowpine
