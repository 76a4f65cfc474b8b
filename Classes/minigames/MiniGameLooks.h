// The small ways in which the frame looks different from one mini-game to the next.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

struct MiniGameLooks {
  // ---- The strip at the top.
  float hudShiftX = 0;
  float hudPanelY = 718;
  float targetPanelY = 705;
  float scoreTitleSize = 30;
  float targetTitleSize = 30;
  // What the score reads until it is first set.
  const char* firstScore = "00";

  // ---- The help page, whose scale enlarges its picture too, and the countdown.
  float helpScale = 1.4f;
  float helpPictureLift = 0;
  int countdownZ = 100;

  // ---- The pause and game-over panel.
  const char* backdrop = "Pausegame_Bg.png";
  Point backdropScale{1.5, 1.5};
  Point coinBoard{690, 640};
  // Within the board.
  Point coinLabel{130, 40};
  float coinLabelSize = 30;
  Point close{790, 640};
  float quitY = 270;
  float restartTextSize = 40;
  float quitTextSize = 40;
  Colour textColour = kBlack;
  float targetTitleY = 400;
  float highScoreTitleY = 400;
  float yourScoreTitleY = 555;
  Colour rewardColour = kWhite;
};

}  // namespace marrowpine
