// The harness's stand-ins for the Java part and for the sound device, which note what they are asked.
#pragma once

#include <map>

#include "Classes/app/Host.h"
#include "engine/audio/SoundOutput.h"
#include "tests/support/Harness.h"

namespace marrowpine::testing {

struct HostRecorder : Host {
  void showMoreGames(bool shown) override { calls.push_back(shown ? "showMore" : "hideMore"); }
  void reportMainScreen(bool showing) override {
    calls.push_back(showing ? "mainScreenTrue" : "mainScreenFalse");
  }
  void openExitPage() override { calls.push_back("getInstance"); }
  void reportLanguage(int languageId) override {
    calls.push_back("call_multilang " + std::to_string(languageId));
  }
  void openUrl(const std::string& request) override { calls.push_back("openURL " + request); }
  void setMultiTouch(bool on) override { calls.push_back(on ? "multitouchon" : "multitouchoff"); }
  std::string deviceLanguage() override { return language; }
  std::string assetFolder() override { return assets; }
  std::string dataFolder() override { return data; }

  Names calls;
  std::string language = "en";
  std::string assets;
  std::string data;
};

struct SoundRecord {
  struct Playing {
    engine::SoundOutput::Request request;
    bool paused = false;
    int steps = 0;
  };

  std::vector<Sound> started;
  std::map<engine::SoundOutput::Voice, Playing> playing;
};

// The record must outlive the output. Every effect that does not loop is taken to last two seconds.
std::unique_ptr<engine::SoundOutput> recordInto(SoundRecord& record);

}  // namespace marrowpine::testing
