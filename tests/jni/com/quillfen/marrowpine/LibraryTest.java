package com.quillfen.marrowpine;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * Plays the library as an app would. A process has one game, so it runs one trip.
 *
 * <p>Arguments: the trip, the asset folder, a folder for the settings, the advertisement request.
 */
public final class LibraryTest {
  private static final String SHOW_MORE = "marrowpine.showMore";
  private static final String HIDE_MORE = "marrowpine.hideMore";
  private static final String ON_MAIN_SCREEN = "marrowpine.mainScreenTrue";
  private static final String OFF_MAIN_SCREEN = "marrowpine.mainScreenFalse";
  private static final String EXIT_PAGE = "marrowpine.getInstance";
  private static final String MULTI_TOUCH_ON = "StageView.multitouchon";
  private static final String MULTI_TOUCH_OFF = "StageView.multitouchoff";
  private static final long FLOOD_NANOSECONDS = 2_000_000_000L;
  private static final long MOST_GROWTH_BYTES = 200L << 20;
  // Frames take milliseconds; where what waits is unbounded, the frame that plays it takes many seconds.
  private static final long LONGEST_FRAME_NANOSECONDS = 1_000_000_000L;
  // Launched long ago, so no daily bonus is due whatever the date.
  private static final String SETTINGS = "<value key='isGameLaunchFirstTime'>true</value>";

  private static final Tablet tablet = new Tablet();
  private static String advertisement;
  private static Path settingsFile;

  public static void main(String[] arguments) throws Exception {
    System.loadLibrary("marrowpine");
    System.loadLibrary("tablet");
    Locale.setDefault(Locale.GERMANY);
    advertisement = "StageActivity.openURL " + arguments[3];
    callTooEarly();
    Path data = Path.of(arguments[2]);
    settingsFile = data.resolve("settings.xml");
    tablet.launch(arguments[1], data, SETTINGS);

    switch (arguments[0]) {
      case "Calls" -> calls();
      case "Surface" -> surface();
      case "IncompleteApp" -> incompleteApp();
      case "Flood" -> flood();
      default -> throw new IllegalArgumentException(arguments[0]);
    }
    check(Files.readString(settingsFile).contains("isMainScreen"), "the settings are saved");
  }

  private static void callTooEarly() {
    StageRenderer.drawFrame(0);
    StageRenderer.enterBackground();
    StageView.backPressed();
    StageView.fingersMoved(null, null);
    StageView.tilted(0, 0);
    AndroidJNI.ScaleMyView(null);
    try {
      StageRenderer.surfaceReady(1, 1);
      check(false, "a start without folders is refused");
    } catch (IllegalStateException expected) {
      expectCalls("before the start");
    }
  }

  /** A stop on the trip is some input, then the calls that it must cause, in their order. */
  private static void calls() throws Exception {
    expectCalls("launch", "marrowpine.call_multilang 2");
    tablet.play(2);
    tablet.report(() -> MessageBridge.receive("{\"calling_method_name\": \"ChangeLabelSelector\"}"));
    StageRenderer.enterBackground();
    tablet.play(6);
    tablet.sleep(60);
    StageRenderer.enterForeground();
    tablet.play(2.5);
    expectCalls("the splash, which does not count time in the background");
    tablet.play(0.7);
    expectCalls("the main screen", ON_MAIN_SCREEN, SHOW_MORE, SHOW_MORE);
    tablet.report(StageView::backPressed);
    expectCalls("its back key", EXIT_PAGE);

    tablet.drag(180, 714, 500, 100);
    tablet.report(() -> StageView.fingerDown(3, Tablet.across(180), Tablet.down(714)));
    tablet.report(() -> StageView.fingerCancelled(3));
    tablet.report(() -> StageView.fingerUp(3, Tablet.across(180), Tablet.down(714)));
    expectCalls("a finger that slides off the mini-game button, and a cancelled one");
    tablet.tap(180, 714);
    expectCalls("the mini-game menu", advertisement, OFF_MAIN_SCREEN, HIDE_MORE, advertisement);
    tablet.play(1);
    tablet.tap(115, 700);
    expectCalls("closing it", SHOW_MORE, ON_MAIN_SCREEN);
    tablet.play(1);

    tablet.tap(250, 250);
    expectCalls("the map", SHOW_MORE, advertisement, MULTI_TOUCH_ON, OFF_MAIN_SCREEN, advertisement);
    tablet.play(2.5);
    tablet.tap(180, 714);
    expectCalls("the mini-game menu over the map", OFF_MAIN_SCREEN, HIDE_MORE);
    tablet.play(1);
    tablet.tap(510, 500);
    expectCalls("the colour groups game", HIDE_MORE, MULTI_TOUCH_OFF);
    tablet.play(0.5);
    tablet.report(StageView::backPressed);
    expectCalls("leaving it", MULTI_TOUCH_ON);
    tablet.play(0.5);
    tablet.tap(115, 700);
    expectCalls("closing the menu", advertisement, SHOW_MORE);
    level();
  }

  /** From the map into a level, to its end, and back. */
  private static void level() throws Exception {
    tablet.tap(250, 550);
    expectCalls("a level", HIDE_MORE);
    tablet.play(2);
    tablet.tap(784, 700);
    expectCalls("the mini-game menu over it", advertisement, OFF_MAIN_SCREEN, HIDE_MORE, advertisement);
    tablet.report(() -> StageView.tilted(0.3f, 0.3f));
    tablet.report(() -> MessageBridge.receive("{\"calling_method_name\": \"ChangeLabelSelector\"}"));
    // The message has resumed the level under the menu, so its clock runs out.
    tablet.play(21);
    expectCalls("the map again", SHOW_MORE, advertisement, MULTI_TOUCH_ON, OFF_MAIN_SCREEN, advertisement);
    check(Files.readString(settingsFile).contains("StarOfLavel_2"), "the level's stars are saved");
  }

  private static void surface() throws Exception {
    tablet.play(7);
    byte[] before = tablet.look();
    check(isLit(before, 0) && isLit(before, Tablet.HEIGHT - 1), "the main screen fills the surface");
    Calls.take();
    tablet.replaceSurface();
    check(Arrays.equals(before, tablet.look()), "a new context shows the same frame, text included");
    expectCalls("a new context");

    tablet.report(() -> AndroidJNI.ScaleMyView("50"));
    tablet.play(0.6);
    byte[] squeezed = tablet.look();
    check(isLit(squeezed, 0) && !isLit(squeezed, Tablet.HEIGHT - 1), "the view scale frees the bottom");

    StageRenderer.surfaceResized(Tablet.WIDTH, Tablet.HEIGHT * 4);
    check(!isLit(tablet.look(), 0), "a taller surface has the picture higher up");
  }

  /**
   * An app thread that calls as fast as it can, for a few seconds each way, while frames go on: what waits for
   * the next frame is bounded, and the game plays on afterwards. So it is while the frames move no time on, or
   * less than a step, or come in the background.
   */
  private static void flood() throws Exception {
    final float feltX = Tablet.across(700);
    final float feltY = Tablet.down(400);
    int[] manyIds = new int[100_000];
    float[] manyPlaces = new float[2 * manyIds.length];
    for (int id = 0; id < manyIds.length; ++id) manyIds[id] = id;
    Runnable fingerDowns = () -> StageView.fingerDown(1, feltX, feltY);
    Map<String, Runnable> floods = new LinkedHashMap<>();
    floods.put("nothing", Thread::onSpinWait);
    floods.put("finger-downs", fingerDowns);
    floods.put("taps", () -> {
      StageView.fingerDown(2, feltX, feltY);
      StageView.fingerUp(2, feltX, feltY);
    });
    floods.put("moves of many fingers", () -> StageView.fingersMoved(manyIds, manyPlaces));
    floods.put("tiny messages", () -> MessageBridge.receive("{}"));
    String longMessage = " ".repeat(100_000);
    floods.put("long messages", () -> MessageBridge.receive(longMessage));

    final long step = Tablet.STEP_NANOSECONDS;
    Runnable none = () -> {};
    Map<String, Frames> framings = new LinkedHashMap<>();
    framings.put("at one time", new Frames(none, () -> tablet.frameAfter(0), none));
    framings.put("going back in time", new Frames(none, () -> tablet.frameAfter(-step), none));
    framings.put("at 240 Hz", new Frames(none, () -> tablet.frameAfter(step / 4), none));
    framings.put("in the background",
        new Frames(StageRenderer::enterBackground, () -> tablet.frameAfter(3 * step), StageRenderer::enterForeground));
    framings.put("each going to the background", new Frames(none, () -> {
      StageRenderer.enterBackground();
      tablet.frameAfter(3 * step);
    }, StageRenderer::enterForeground));
    framings.put("none, between going to the background and back", new Frames(none, () -> {
      StageRenderer.enterBackground();
      StageRenderer.enterForeground();
    }, none));

    tablet.play(7);
    long before = residentBytes();
    Frames playing = new Frames(none, () -> tablet.play(0.05), none);
    for (Map.Entry<String, Runnable> flood : floods.entrySet()) {
      flood(flood.getKey(), flood.getValue(), playing, before);
    }
    for (Map.Entry<String, Frames> frames : framings.entrySet()) {
      flood("finger-downs with frames " + frames.getKey(), fingerDowns, frames.getValue(), before);
    }

    StageView.fingerUp(1, feltX, feltY);
    tablet.play(1);
    Calls.take();
    tablet.tap(180, 714);
    expectCalls("the mini-game menu after the floods", advertisement, OFF_MAIN_SCREEN, HIDE_MORE, advertisement);
  }

  /** How the renderer goes on meanwhile: a call first, one for each frame, one last. */
  private record Frames(Runnable first, Runnable each, Runnable last) {}

  /**
   * Floods from an app thread while the frames go on, then plays what waits: neither the process nor any frame
   * grows with the flood.
   */
  private static void flood(String name, Runnable call, Frames frames, long sizeBefore) throws Exception {
    AtomicBoolean stop = new AtomicBoolean();
    Thread sender = new Thread(() -> {
      while (!stop.get()) call.run();
    });
    sender.start();
    frames.first().run();
    long longestFrame = 0;
    long end = System.nanoTime() + FLOOD_NANOSECONDS;
    while (System.nanoTime() < end) {
      long start = System.nanoTime();
      frames.each().run();
      longestFrame = Math.max(longestFrame, System.nanoTime() - start);
    }
    frames.last().run();
    stop.set(true);
    sender.join();
    long start = System.nanoTime();
    tablet.play(0.05);
    longestFrame = Math.max(longestFrame, System.nanoTime() - start);
    long grown = residentBytes() - sizeBefore;
    System.out.printf("%s: the longest frame took %.0f ms; the process grew by %d MiB%n", name, longestFrame / 1e6,
        grown >> 20);
    check(grown < MOST_GROWTH_BYTES, name + " leave the process within its bound");
    check(longestFrame < LONGEST_FRAME_NANOSECONDS, name + " leave every frame within its bound");
  }

  /** The process's resident memory, which grows by gigabytes in seconds where what waits is unbounded. */
  private static long residentBytes() throws Exception {
    for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
      if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("\\D", "")) * 1024;
    }
    throw new IllegalStateException("no VmRSS");
  }

  /** Runs with an activity that lacks methods; here, those it has throw as well. */
  private static void incompleteApp() throws Exception {
    Calls.throwing = true;
    tablet.play(5.5);
    tablet.report(StageView::backPressed);
    tablet.tap(250, 250);
    expectCalls("the way to the map", EXIT_PAGE, advertisement, MULTI_TOUCH_ON, advertisement);
  }

  private static boolean isLit(byte[] pixels, int row) {
    int middle = (row * Tablet.WIDTH + Tablet.WIDTH / 2) * 4;
    return (pixels[middle] | pixels[middle + 1] | pixels[middle + 2]) != 0;
  }

  private static void expectCalls(String moment, String... expected) {
    List<String> calls = Calls.take();
    check(calls.equals(List.of(expected)), moment + " calls " + List.of(expected) + ", not " + calls);
  }

  private static void check(boolean holds, String claim) {
    if (!holds) throw new AssertionError(claim);
  }
}
