package com.quillfen.marrowpine;

/** Stands in for the app's GL view. */
public class StageView {
  static native void fingerDown(int id, float x, float y);

  static native void fingersMoved(int[] ids, float[] places);

  static native void fingerUp(int id, float x, float y);

  static native void fingerCancelled(int id);

  static native void backPressed();

  static native void tilted(float right, float up);

  public static void multitouchon(String nothing) {
    Calls.note("StageView.multitouchon" + nothing);
  }

  public static void multitouchoff(String nothing) {
    Calls.note("StageView.multitouchoff" + nothing);
  }
}
