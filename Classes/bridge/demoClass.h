// The screens' requests to the program around the game, most of them MyIntelligency's with a line in the log.
// The multi-touch switch is host().setMultiTouch().
#pragma once

namespace marrowpine {

class demoClass {
 public:
  static void QVRPromotion_ShowMoreButton();
  static void QVRPromotion_HideMoreButton();
  static void ShowIadFullScreenAd();
  static void My_LanguageCodeIs(int languageId);
};

}  // namespace marrowpine
