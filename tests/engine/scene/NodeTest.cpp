/*
 * Pins down how nodes, timers, actions and scenes behave over time, counted in steps of a sixtieth
 * of a second. The fixture keeps a node on the stage that appends a letter to its log for each
 * timer call, so one string shows which calls ran and in what order. Further tests cover boxes,
 * drawing order, scene changes and the turning of real time into steps.
 */
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Ticker : Node {
  void a() { log += 'a'; }
  void b() { log += 'b'; }
  void again() {
    log += 'g';
    once(0, &Ticker::again);
  }
  void leave() { removeFromParent(); }

  std::string log;
};

class NodeTest : public EngineFixture {
 protected:
  Ref<Ticker> ticker = stage->add(std::make_shared<Ticker>());
};

TEST_F(NodeTest, TimersCarryTheirRemainderAndRepeatOnceMoreThanAsked) {
  // The last call is due at 1 + 100 x 0.71 = 72 s. Were the remainder lost each time, 42.6 steps
  // would round up to 43 and the end would come 40 steps late.
  ticker->every({.interval = 0.71, .first = 1, .repeats = 100}, &Ticker::a);
  step(72 * 60 - 1);
  EXPECT_EQ(ticker->log.size(), 100u);
  step();
  EXPECT_EQ(ticker->log.size(), 101u);
  EXPECT_FALSE(ticker->isScheduled(&Ticker::a));
}

TEST_F(NodeTest, AskingAgainNeverAddsOrRestartsATimer) {
  ticker->once(1, &Ticker::a);
  ticker->every(10, &Ticker::b);
  step(30);
  ticker->once(5, &Ticker::a);
  ticker->every(7, &Ticker::a);
  // This timer takes the new interval but keeps the half second already gone, so it fires at 1 s;
  // the timer of a keeps its first delay.
  ticker->every(1, &Ticker::b);
  step(30);
  EXPECT_EQ(ticker->log, "ab");

  step(30);
  ticker->cancel(&Ticker::b);
  // After a cancel the timer starts from zero, so it is due after 60 steps and 59 are too few.
  ticker->every(1, &Ticker::b);
  step(59);
  EXPECT_EQ(ticker->log, "ab");
}

TEST_F(NodeTest, TimersFireAfterActionsInTheOrderScheduledAndOnceAStep) {
  ticker->once(0, &Ticker::again);
  ticker->every(0.001, &Ticker::b);
  ticker->run(call([this] { ticker->log += '!'; }));
  step(2);
  ticker->once(0, &Ticker::leave);
  ticker->once(0, &Ticker::a);
  step(2);
  // The first step gives !gb. The rescheduled g now stands behind b, so the second gives bg. The
  // third gives bg too, and then leave() takes the node off the stage before a has its turn.
  EXPECT_EQ(ticker->log, "!gbbgbg");
}

TEST_F(NodeTest, NothingRunsBeforeTheStage) {
  const auto waiting = std::make_shared<Ticker>();
  waiting->once(0.5, &Ticker::a);
  step(60);
  stage->add(waiting);
  step(29);
  EXPECT_EQ(waiting->log, "");
  step();
  EXPECT_EQ(waiting->log, "a");
}

TEST_F(NodeTest, PauseHoldsOnlyWhatTheNodeItselfRunsAtThatMoment) {
  const auto child = ticker->add(Node::create());
  child->run(moveBy(0, {1, 0}));
  ticker->everyStep(&Ticker::a);
  ticker->pause();
  ticker->pause();
  ticker->run(moveBy(0, {2, 0}));
  // The timer of a is held, and this new one with it. The node had no action to hold, so the move
  // just added runs.
  ticker->once(0, &Ticker::b);
  step();
  EXPECT_EQ(ticker->log, "");
  EXPECT_EQ(child->position().x, 1);
  EXPECT_EQ(ticker->position().x, 2);

  ticker->resume();
  step();
  ticker->pause();
  // With no timer left the hold on timers ends too, so the b scheduled next runs.
  ticker->cancelAllTimers();
  ticker->once(0, &Ticker::b);
  step();
  EXPECT_EQ(ticker->log, "abb");
}

TEST_F(NodeTest, BoxesFollowAnchorScaleAndClockwiseRotation) {
  const auto layer = stage->add(Layer::create());
  layer->setAnchor({0.5, 1});
  layer->setScale(1, 0.5);
  ticker->setSize({100, 20});
  ticker->setRotation(90);
  ticker->setVisible(false);
  layer->add(ticker, {300, 200});
  const Rect box = ticker->boundingBox();
  EXPECT_LT(distance({box.x, box.y}, {300, 100}) + distance({box.width, box.height}, {20, 100}), 0.01);
  // The layer is halved about its top edge at 768, which puts y = 150 at 768 - 618 / 2 = 459, or
  // 384 + 75.
  EXPECT_LT(distance(ticker->boundingBoxIn(*stage).centre(), {310, 384 + 75}), 0.01);
  EXPECT_LT(distance(stage->convertTo(*layer, {10, 384}), {10, 0}), 0.01);
}

TEST_F(NodeTest, DrawsByZThenInTheOrderAddedAndSkipsWhatIsHidden) {
  const auto child = [this](int mark, int z) {
    const auto node = ticker->add(Node::create(), z);
    node->setOpacity(mark);
    return node;
  };
  child(1, 5);
  const auto raised = child(2, 0);
  child(3, 5);
  child(4, -1);
  child(5, 0)->setVisible(false);
  raised->setZ(5);
  std::vector<int> order;
  ticker->visitVisible([&](Node& node, const Transform&) { order.push_back(node.opacity()); });
  // 255 is the ticker itself, drawn after its child of negative z. Raised later, 2 comes behind 1
  // and 3 of the same z.
  EXPECT_THAT(order, ElementsAre(4, 255, 1, 3, 2));
}

TEST_F(NodeTest, AMissingFileIsAnEmptySpriteOrSilenceAndIsReported) {
  EXPECT_EQ(Sprite::create("nothing.png")->size(), Size{});
  audio().stopEffect(audio().playEffect("nothing.ogg"));
  EXPECT_THAT(std::exchange(missing, {}), ElementsAre("nothing.png", "nothing.ogg"));
}

TEST_F(NodeTest, PushKeepsASceneIntactAndPopResumesEvenWhatWasPausedByHand) {
  ticker->once(0.1, &Ticker::a);
  ticker->pause();
  director().pushScene(Scene::holding(Node::create()));
  EXPECT_TRUE(ticker->onStage());
  step(60);
  EXPECT_FALSE(ticker->onStage());
  director().popScene();
  director().popScene();
  step(7);
  EXPECT_EQ(ticker->log, "a");
}

TEST_F(NodeTest, AReplacedSceneIsFreedWhenItsTransitionEnds) {
  for (const auto kind : {Transition::Kind::MoveInFromTop, Transition::Kind::FadeThroughBlack}) {
    auto screen = Node::create();
    // The action holds the node that runs it, a circle that would keep both alive, so the node is
    // freed only if the scene's end breaks it.
    screen->run(forever(call([screen] {})));
    const std::weak_ptr<Node> watched = screen;
    director().replaceScene(Scene::holding(std::move(screen)));
    step();
    director().replaceScene(Scene::holding(Node::create()), {kind, 0.5});
    step(30);
    EXPECT_TRUE(director().changingScene());
    EXPECT_FALSE(watched.expired());
    step();
    EXPECT_FALSE(director().changingScene());
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(director().runningScene()->position(), Point());
  }
}

TEST_F(NodeTest, RealTimeBecomesWholeStepsAndALongGapIsDropped) {
  for (const int framesPerSecond : {30, 60, 75, 144}) {
    int steps = 0;
    for (int frame = 0; frame < 10 * framesPerSecond; ++frame) steps += engine.advance(1.0 / framesPerSecond);
    EXPECT_NEAR(steps, 600, 1) << framesPerSecond;
  }
  // At most four steps are made up at once. The rest of the 30 s is dropped, so the next call owes
  // none.
  EXPECT_EQ(engine.advance(30), 4);
  EXPECT_EQ(engine.advance(0), 0);
}

}  // namespace
}  // namespace engine
