/*
 * Joins each level's number and title to its lock and the function that makes its scene. Other
 * code looks a level up with findLevel() and asks the entry whether it is locked; nothing of a
 * level is built until its scene function is called.
 */
#include "Classes/levels/LevelTable.h"

#include "Classes/economy/QVRCoinInapp.h"
#include "Classes/levels/Phase10.h"
#include "Classes/levels/Phase11.h"
#include "Classes/levels/Phase12_Put_Right_Button.h"
#include "Classes/levels/Phase13_Alphabet_Missing.h"
#include "Classes/levels/Phase14_Bug_Saving.h"
#include "Classes/levels/Phase15_Save_buttons.h"
#include "Classes/levels/Phase16.h"
#include "Classes/levels/Phase17_Touch.h"
#include "Classes/levels/Phase18_Car_Race.h"
#include "Classes/levels/Phase19_Tic_Tac_Toe.h"
#include "Classes/levels/Phase2.h"
#include "Classes/levels/Phase20_Guess_The_Shape.h"
#include "Classes/levels/Phase3.h"
#include "Classes/levels/Phase4_Bubble_Float.h"
#include "Classes/levels/Phase5_Sort_Buttons.h"
#include "Classes/levels/Phase6.h"
#include "Classes/levels/Phase7_Count_The_Buttons.h"
#include "Classes/levels/Phase8.h"
#include "Classes/levels/Phase9.h"

namespace marrowpine {
namespace {

// A row's index is its number less kFirstLevel, so the rows must stay in order and without gaps. A
// lock names the flag of a purchase, not a place in the table: renumbering it would tie a flag
// already set to another level.
constexpr LevelEntry kLevels[] = {
    {2, "Join buttons", LevelEntry::kFree, Phase2::scene},
    {3, "Search buttons", LevelEntry::kFree, Phase3::scene},
    {4, "Float the bubble", LevelEntry::kFree, Phase4_Bubble_Float::scene},
    {5, "Sort buttons", 1, Phase5_Sort_Buttons::scene},
    {6, "Picnic", 2, Phase6::scene},
    {7, "Count buttons", 3, Phase7_Count_The_Buttons::scene},
    {8, "Bug race", 4, Phase8::scene},
    {9, "Piano", 5, Phase9::scene},
    {10, "Odd button", 6, Phase10::scene},
    {11, "Cross bugs", 7, Phase11::scene},
    {12, "Match", 8, Phase12_Put_Right_Button::scene},
    {13, "Find missing", 9, Phase13_Alphabet_Missing::scene},
    {14, "Save bugs", 10, Phase14_Bug_Saving::scene},
    {15, "Save buttons", 11, Phase15_Save_buttons::scene},
    {16, "Find numbers", 12, Phase16::scene},
    {17, "Do as said", 13, Phase17_Touch::scene},
    {18, "Car race", 14, Phase18_Car_Race::scene},
    {19, "Tic tac toe", 15, Phase19_Tic_Tac_Toe::scene},
    {20, "Guess shape", 16, Phase20_Guess_The_Shape::scene},
};

}  // namespace

// A free level is settled by the first test and never asks about a purchase.
bool LevelEntry::locked() const { return lock != kFree && !QVRCoinInapp::IsCoinInapp(lock); }

// Level 5 is found at index 3; 1 and 21 give null, which callers must expect.
const LevelEntry* findLevel(int number) {
  return number >= kFirstLevel && number <= kLastLevel ? &kLevels[number - kFirstLevel] : nullptr;
}

}  // namespace marrowpine
