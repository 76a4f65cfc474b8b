/*
 * Keeps one constant row per mini-game and hands the rows out as a view, so references into them
 * stay valid for the whole run of the program.
 */
#include "Classes/minigames/MiniGameTable.h"

#include "Classes/minigames/Bicycle_Playarea.h"
#include "Classes/minigames/Boo_Slide.h"
#include "Classes/minigames/Bubblel_Shooter.h"
#include "Classes/minigames/Matching.h"
#include "Classes/minigames/ShootTheJelly_Playarea.h"
#include "Classes/minigames/SumOn_Playarea.h"

namespace marrowpine {
namespace {

// Numbers must stay distinct and within 1 to 6: the menu puts number n at icon position n - 1, so
// Matching, number 2, takes the second.
constexpr MiniGameEntry kMiniGames[] = {
    {1, "minigame_boo-slide_level.png", "SlidingHelp", &Boo_Slide::scene},
    {2, "minigame_matching_level.png", "MatchingHelp", &Matching::scene},
    {3, "minigame_Bicycle_level.png", "BicycleHelp", &Bicycle_Playarea::scene},
    {4, "minigame_balloon_level.png", "BubbleHelp", &Bubblel_Shooter::scene},
    {5, "minigame_sumone_level.png", "SumOnHelp", &SumOn_Playarea::scene},
    {6, "minigame_ShootTheJellys_level.png", "ShootJellyHelp", &ShootTheJelly_Playarea::scene},
};

}  // namespace

std::span<const MiniGameEntry> miniGames() { return kMiniGames; }

}  // namespace marrowpine
