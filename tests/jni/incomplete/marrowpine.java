package com.quillfen.marrowpine;

/** An activity that lacks most of its methods and has one with the wrong signature. */
public class marrowpine extends StageActivity {
  public static void showMore() {
    Calls.note("marrowpine.showMore with the wrong signature");
  }

  public static marrowpine getInstance() {
    Calls.note("marrowpine.getInstance");
    return null;
  }
}
