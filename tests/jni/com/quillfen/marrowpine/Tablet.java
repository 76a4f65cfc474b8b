package com.quillfen.marrowpine;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.CompletableFuture;

/** The device under the app: a GL surface, a clock, and input from a thread of its own. */
final class Tablet {
  // Not the shape of the design space, so that a mistake in stretching shows.
  static final int WIDTH = 480;
  static final int HEIGHT = 300;
  static final long STEP_NANOSECONDS = 16_666_667;
  private long clock;

  /** Destroys the GL context, if there is one, and makes a new one current. */
  static native void newContext(int width, int height);

  /** RGBA, top row first. */
  static native byte[] readPixels(int width, int height);

  /**
   * Waits until the frame is drawn, as a swap of a real surface would; otherwise the GL driver keeps every
   * frame's commands.
   */
  static native void finishFrame();

  void launch(String assets, Path data, String storedValues) throws Exception {
    Files.createDirectories(data);
    Files.writeString(data.resolve("settings.xml"), "<settings>" + storedValues + "</settings>");
    StageActivity.useFolders(assets, data.toString());
    replaceSurface();
  }

  void replaceSurface() {
    newContext(WIDTH, HEIGHT);
    StageRenderer.surfaceReady(WIDTH, HEIGHT);
  }

  /** Draws a frame for every third step. */
  void play(double seconds) {
    for (int step = 0; step < seconds * 60; step += 3) frameAfter(3 * STEP_NANOSECONDS);
  }

  /** Draws a frame once the clock has moved on by that much, which may be nothing or less than nothing. */
  void frameAfter(long nanoseconds) {
    StageRenderer.drawFrame(clock += nanoseconds);
    finishFrame();
  }

  /** Time passes and no frame is drawn. */
  void sleep(double seconds) {
    clock += (long) (seconds * 1e9);
  }

  /** The present frame, with no time passing. */
  byte[] look() {
    frameAfter(0);
    return readPixels(WIDTH, HEIGHT);
  }

  /** Takes design points, y upwards; so does drag. */
  void tap(float x, float y) throws Exception {
    drag(x, y, x, y);
  }

  void drag(float fromX, float fromY, float toX, float toY) throws Exception {
    report(() -> StageView.fingerDown(7, across(fromX), down(fromY)));
    report(() -> StageView.fingersMoved(new int[] {7}, new float[] {across(toX), down(toY)}));
    report(() -> StageView.fingerUp(7, across(toX), down(toY)));
  }

  /** Makes a call from another thread, as an app's user interface would, and lets it take effect. */
  void report(Runnable call) throws Exception {
    CompletableFuture.runAsync(call, task -> new Thread(task).start()).get();
    play(0.05);
  }

  static float across(float x) {
    return x / 1024 * WIDTH;
  }

  static float down(float y) {
    return (1 - y / 768) * HEIGHT;
  }
}
