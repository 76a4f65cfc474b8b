// An emitter of particles as a description file has them. It emits from the start. Particles stay where they
// were born, in the parent's space, when the emitter moves; its scale enlarges the whole effect.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  static Ref<ParticleSystem> create(const std::string& descriptionFile) {
    return std::make_shared<ParticleSystem>(descriptionFile);
  }
  explicit ParticleSystem(const std::string& descriptionFile);
  ~ParticleSystem() override;

  // Ends only the emission; the particles live out their lives.
  void stopEmitting();
  // No longer emitting, and the last particle is gone.
  bool finished() const;
  void removeWhenFinished() { removeWhenFinished_ = true; }

  void draw(DrawList& list, const Transform& toScreen) override;
  // Gives the description's file name as the picture while anything shows.
  Appearance appearance() const override;

 private:
  struct State;

  void update() override;

  std::unique_ptr<State> state_;
  bool removeWhenFinished_ = false;
};

}  // namespace engine
