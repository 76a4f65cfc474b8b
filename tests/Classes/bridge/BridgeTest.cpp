/*
 * Sends JSON messages to MessageBridge and checks who receives them, when and on which thread. A
 * message may arrive on any thread, waits in a queue and is handled in the next step on the frame
 * thread, by the first handler registered for its name whose target is still alive. The last test
 * puts a view scale through the same change of threads. Handlers write to the fixture's list of
 * calls, which the tests then compare.
 */
#include <thread>

#include "Classes/app/Prelude.h"
#include "Classes/bridge/MessageBridge.h"
#include "Classes/bridge/ViewScaleRequest.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr const char* kKnock = R"({"calling_method_name": "Knock"})";

class BridgeTest : public GameTest {
 protected:
  // The first step starts the game, so that there is a running scene to hold the targets.
  void SetUp() override { step(); }

  // A node on stage that notes its messages under the name of its group.
  Ref<Node> listen(const std::string& group) {
    const auto target = director().runningScene()->add(Node::create());
    MessageBridge::addHandler(group, "Knock", *target, [this, group](const std::string& parameters) {
      // Checked inside the handler, so each test that listens this way also proves the thread of
      // its deliveries.
      EXPECT_EQ(std::this_thread::get_id(), frameThread);
      calls.push_back(group + parameters);
    });
    return target;
  }

  // Taken when the fixture is built, on the same thread that later runs the steps.
  const std::thread::id frameThread = std::this_thread::get_id();
  Names calls;
};

TEST_F(BridgeTest, AMessageReachesTheFirstHandlerInTheNextStepEvenIfItsTargetIsPaused) {
  const auto first = listen("first");
  listen("second");
  first->run(delay(1));
  first->pause();
  message(R"({"calling_method_name": "Knock", "calling_method_params": {"times": [1, 2]}})");
  // Receiving only queues the message; no handler runs before a step.
  EXPECT_THAT(calls, IsEmpty());
  // Two steps for one message: the single entry expected below shows that it is not delivered
  // twice.
  step(2);
  // With the first group gone, the next message goes to the second one. Before that, the second
  // heard nothing, as one handler takes the message.
  MessageBridge::removeGroup("first");
  message(kKnock);
  step();
  EXPECT_THAT(calls, ElementsAre(R"(first{"times":[1,2]})", "second"));
}

TEST_F(BridgeTest, MessagesOfTheWrongShapeAreDropped) {
  listen("only");
  // These cover empty and broken JSON, valid JSON that is no object, a missing or non-text name, a
  // name in the wrong case, and a text that would do harm if it were used as a printf format.
  for (const char* text : {"", "{", "null", "7", R"(["Knock"])", "{}", R"({"calling_method_name": 7})",
                           R"({"calling_method_name": "knock"})", "%s%n"}) {
    message(text);
  }
  message(kKnock);
  step();
  EXPECT_THAT(calls, ElementsAre("only"));
}

TEST_F(BridgeTest, ATargetThatHasGoneIsNeitherKeptNorReached) {
  // Only a weak pointer is kept, so that the scene owns the node. It expires below only if neither
  // the handler nor the waiting message holds on to it.
  const std::weak_ptr<Node> target = listen("gone");
  message(kKnock);
  target.lock()->removeFromParent();
  step();
  EXPECT_TRUE(target.expired());
  message(kKnock);
  step();
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(BridgeTest, NoMessageFromAnotherThreadIsLost) {
  // No more than the queue can hold, so nothing overflows even if all of them arrive between two
  // steps.
  constexpr int kMessages = MessageBridge::kMostWaiting;
  listen("only");
  std::thread sender([] {
    for (int sent = 0; sent < kMessages; ++sent) MessageBridge::receive(kKnock);
  });
  step(200);
  sender.join();
  // Takes what arrived after the last of the 200 steps.
  step();
  EXPECT_EQ(calls.size(), kMessages);
}

// The app sends a message when an advertisement closes, one or two a frame, and the one that the game takes
// is 45 bytes long: these keep a wide margin, and no more.
constexpr std::size_t kMostWaiting = 64;
constexpr std::size_t kLongest = 4096;

TEST_F(BridgeTest, AFloodKeepsTheNewestMessagesAndIsLoggedOnce) {
  MessageBridge::addHandler("only", "Knock", *director().runningScene(),
                            [this](const std::string& parameters) { calls.push_back(parameters); });
  const auto knock = [](int number) {
    return format(R"({"calling_method_name": "Knock", "calling_method_params": %d})", number);
  };
  // Padded with spaces to a length.
  const auto padded = [&](std::size_t length) {
    std::string text = knock(-1);
    // Spaces after the opening brace mean nothing in JSON, so only the length changes. The length
    // must not be below that of the bare text, or the unsigned subtraction wraps.
    text.insert(1, length - text.size(), ' ');
    return text;
  };
  const auto flood = [&](int from) {
    for (int number = from; number < from + 1000; ++number) message(knock(number));
    step();
    return std::exchange(calls, {});
  };
  ::testing::internal::CaptureStderr();
  for (const int from : {0, 1000}) {
    const Names heard = flood(from);
    ASSERT_EQ(heard.size(), kMostWaiting);
    // Of the messages 0 to 999 the last 64 remain, which are 936 to 999 in their order.
    EXPECT_EQ(heard.front(), std::to_string(from + 1000 - kMostWaiting));
    EXPECT_EQ(heard.back(), std::to_string(from + 999));
    // A pause shorter than a second is part of the same flood.
    step(30);
  }
  message(padded(kLongest));
  message(padded(kLongest + 1));
  step();
  EXPECT_THAT(calls, ElementsAre("-1")) << "the longest that is kept";
  // Both floods and the message that is one byte too long share this single line of log.
  EXPECT_EQ(std::ranges::count(::testing::internal::GetCapturedStderr(), '\n'), 1);

  // Again once a second has passed without a drop.
  calls.clear();
  // Sixty steps make one second.
  step(60);
  ::testing::internal::CaptureStderr();
  flood(0);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::StartsWith("Dropping the app's messages"));
}

TEST_F(BridgeTest, AViewScaleTakesEffectOnTheFrameThreadUnlessItIsNonsense) {
  // A row builds on the one before, so their order matters. The fraction of -85.7 is cut off.
  // 4294967346 is 2^32 + 50 and would pass as 50 if it were squeezed into 32 bits.
  const std::pair<const char*, float> kRequests[] = {{"90", 90},
                                                     {" -85.7%", -85},
                                                     {"abc", -85},
                                                     {"", -85},
                                                     {"0", -85},
                                                     {"4294967346", -85},
                                                     {"-99999999999999999999999", -85},
                                                     {"+100", 100}};
  for (const auto& [text, percent] : kRequests) {
    const float before = game.ScalePixels;
    game.IsScaleWithAnimation = false;
    // The thread has ended before the next check, so an unchanged scale there means that the
    // request is waiting for a step and not that it is late.
    std::thread(requestViewScale, text).join();
    EXPECT_EQ(game.ScalePixels, before) << text;
    step();
    EXPECT_EQ(game.ScalePixels, percent) << text;
    // The flag was cleared above, so it shows whether this row asked for an animation, which only
    // a real change does.
    EXPECT_EQ(game.IsScaleWithAnimation, percent != before) << text;
    EXPECT_EQ(game.isViewScale, percent != 100) << text;
  }
}

}  // namespace
}  // namespace marrowpine::testing
