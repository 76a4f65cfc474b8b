// The game's host inside an app: every request becomes a call of a static Java method. A class or method that
// the app lacks is passed over quietly.
#pragma once

#include <jni.h>

#include "Classes/app/Host.h"

namespace marrowpine {

// UTF-8; empty for null.
std::string toText(JNIEnv* env, jstring text);

class JavaHost : public Host {
 public:
  JavaHost(JavaVM* vm, std::string assetFolder, std::string dataFolder);

  void showMoreGames(bool shown) override;
  void reportMainScreen(bool showing) override;
  void openExitPage() override;
  void reportLanguage(int languageId) override;
  void openUrl(const std::string& request) override;
  void setMultiTouch(bool on) override;
  std::string deviceLanguage() override;
  std::string assetFolder() override { return assetFolder_; }
  std::string dataFolder() override { return dataFolder_; }

 private:
  // A method of the activity that takes nothing and returns the activity.
  void callActivity(const char* method) const;
  // A method that takes a string and returns nothing.
  void callWithText(const char* className, const char* method, const std::string& text) const;

  JavaVM* vm_;
  std::string assetFolder_;
  std::string dataFolder_;
};

}  // namespace marrowpine
