package com.quillfen.marrowpine;

/** Stands in for the base class of the app's activity. */
public class StageActivity {
  static native void useFolders(String assets, String data);

  public static void openURL(String request) {
    Calls.note("StageActivity.openURL " + request);
  }
}
