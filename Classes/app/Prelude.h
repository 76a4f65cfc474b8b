// What every screen of the game works with: the engine's nodes, actions and services, and the game-wide
// state.
#pragma once

#include <array>

#include "Classes/app/GameState.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RadialProgress.h"
#include "engine/text/Label.h"

namespace marrowpine {

using namespace engine;

// The design space is stretched to fit every screen, so positions are written in plain design points: these
// factors and the offset for tall phones change nothing.
inline constexpr float POSX = 1;
inline constexpr float POSY = 1;
inline constexpr int I5_Height = 0;

}  // namespace marrowpine
