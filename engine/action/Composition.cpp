// The actions that are made of other actions.
#include <algorithm>
#include <limits>

#include "engine/action/Action.h"

namespace engine {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

// Stays infinite when the tolerance is taken off or other durations are added, so no finite time
// reaches its end and a sequence never gets past such a step.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// Advances a playback, at most to its end, and tells whether it is there.
bool advanceUpTo(Playback& playback, const Playback::Target& target, double time, double duration) {
  // A time that rounding leaves just short of the end counts as the end, and the playback then
  // gets exactly `duration`. A time below 0, as an easing that pulls back gives, is held at 0.
  const bool done = time >= duration - kTimeTolerance;
  playback.advance(target, done ? duration : std::max(time, 0.0));
  return done;
}

// Plays the actions in turn, round and round, until `count` have been played.
class InTurn : public Playback {
 public:
  InTurn(Actions actions, std::size_t count) : actions_(std::move(actions)), count_(count) {}

  void begin(const Target& target) override { beginNext(target); }

  // One call may finish several actions, each brought to its end before the next begins. With
  // durations 0.5, 0.5 and 1, a first call at 1.2 ends two, leaves `elapsed_` at 1 and gives the
  // third a time of 0.2.
  void advance(const Target& target, double time) override {
    while (playing_ && advanceUpTo(*playing_, target, time - elapsed_, current().duration())) {
      if (target.stopped) return;
      // Must come before `++played_`, which changes what current() returns.
      elapsed_ += current().duration();
      ++played_;
      beginNext(target);
    }
  }

 private:
  // The remainder starts the list over for repeats. It needs a list that is not empty; an empty
  // sequence() has a count of 0, so beginNext() never gets here.
  const Action& current() const { return (*actions_)[played_ % actions_->size()]; }

  void beginNext(const Target& target) {
    playing_ = played_ < count_ ? current().play() : nullptr;
    if (playing_) playing_->begin(target);
  }

  Actions actions_;
  std::size_t count_;
  std::size_t played_ = 0;
  double elapsed_ = 0;
  std::unique_ptr<Playback> playing_;
};

class Together : public Playback {
 public:
  explicit Together(Actions actions) : actions_(std::move(actions)) {}

  void begin(const Target& target) override {
    for (const Action& action : *actions_) playing_.emplace_back(action.play())->begin(target);
  }

  void advance(const Target& target, double time) override {
    for (std::size_t index = 0; index < playing_.size() && !target.stopped; ++index) {
      auto& part = playing_[index];
      // A finished part leaves a null behind instead of being erased, because the index must keep
      // matching `actions_`.
      if (part && advanceUpTo(*part, target, time, (*actions_)[index].duration())) part.reset();
    }
  }

 private:
  Actions actions_;
  std::vector<std::unique_ptr<Playback>> playing_;
};

// Dips below 0 before it sets off; `overshoot` says how far.
double pullBack(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// A ball dropped onto 1, which keeps half its speed at each of three bounces.
double bounce(double t) {
  constexpr double kFallTimes = 1 + 2 * (0.5 + 0.25 + 0.125);
  double sinceTop = t * kFallTimes;
  double fall = 1;
  // Time is counted from the top of the current arc. The next top comes half a fall after landing,
  // hence the 1.5. A `t` of 1 gives 2.75, then 1.25, 0.5 and 0.125, with `fall` also at 0.125, and
  // so returns 1.
  for (int bounces = 0; bounces < 3 && sinceTop > fall; ++bounces) {
    sinceTop -= fall * 1.5;
    fall /= 2;
  }
  return 1 - fall * fall + sinceTop * sinceTop;
}

double applyEase(Ease ease, double t) {
  // Both carry a tenth of the whole way past the mark.
  constexpr double kOvershoot = 1.7;
  constexpr double kOvershootOfHalf = 2.6;
  switch (ease) {
    case Ease::BackIn:
      return pullBack(t, kOvershoot);
    case Ease::BackOut:
      return 1 - pullBack(1 - t, kOvershoot);
    case Ease::BackInOut:
      return t < 0.5 ? pullBack(2 * t, kOvershootOfHalf) / 2 : 1 - pullBack(2 - 2 * t, kOvershootOfHalf) / 2;
    case Ease::BounceOut:
      return bounce(t);
  }
  return t;
}

class Eased : public Playback {
 public:
  Eased(Ease ease, const Action& action) : ease_(ease), duration_(action.duration()), inner_(action.play()) {}

  void begin(const Target& target) override { inner_->begin(target); }
  void advance(const Target& target, double time) override {
    // A duration of 0 takes the first branch, so nothing is divided by it. Until the time is up,
    // the eased time may run backwards, below 0 or past `duration_`.
    inner_->advance(target, time >= duration_ ? duration_ : applyEase(ease_, time / duration_) * duration_);
  }

 private:
  Ease ease_;
  double duration_;
  std::unique_ptr<Playback> inner_;
};

Action inTurn(double duration, std::vector<Action> actions, std::size_t count) {
  return {duration, [count, shared = std::make_shared<const std::vector<Action>>(std::move(actions))] {
            return std::make_unique<InTurn>(shared, count);
          }};
}

}  // namespace

Action sequence(std::vector<Action> steps) {
  double duration = 0;
  for (const Action& step : steps) duration += step.duration();
  // Read before the call, whose arguments may be evaluated in any order: the move could empty
  // `steps` first.
  const std::size_t count = steps.size();
  return inTurn(duration, std::move(steps), count);
}

Action spawn(std::vector<Action> parts) {
  double duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.duration());
  return {duration, [shared = std::make_shared<const std::vector<Action>>(std::move(parts))] {
            return std::make_unique<Together>(shared);
          }};
}

Action repeat(int times, Action action) {
  // A negative number counts as 0, which plays nothing.
  const auto count = static_cast<std::size_t>(std::max(times, 0));
  return inTurn(action.duration() * static_cast<double>(count), {action}, count);
}

Action forever(Action action) {
  // Rounds that take no time would never let the step end.
  constexpr double kShortestRound = 0.001;
  if (action.duration() < kShortestRound) action = spawn(action, delay(kShortestRound));
  return inTurn(kEndless, {action}, std::numeric_limits<std::size_t>::max());
}

Action eased(Ease ease, Action action) {
  return {action.duration(), [=] { return std::make_unique<Eased>(ease, action); }};
}

}  // namespace engine
