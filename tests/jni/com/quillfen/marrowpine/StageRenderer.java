package com.quillfen.marrowpine;

/** Stands in for the renderer of the app's GL view. */
public class StageRenderer {
  static native void surfaceReady(int width, int height);

  static native void surfaceResized(int width, int height);

  static native void drawFrame(long nanoseconds);

  static native void enterBackground();

  static native void enterForeground();
}
