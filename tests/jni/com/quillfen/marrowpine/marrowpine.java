package com.quillfen.marrowpine;

/** Stands in for the app's activity. */
public class marrowpine extends StageActivity {
  public static marrowpine showMore() {
    return note("showMore");
  }

  public static marrowpine hideMore() {
    return note("hideMore");
  }

  public static marrowpine mainScreenTrue() {
    return note("mainScreenTrue");
  }

  public static marrowpine mainScreenFalse() {
    return note("mainScreenFalse");
  }

  public static marrowpine getInstance() {
    return note("getInstance");
  }

  public static void call_multilang(String languageId) {
    note("call_multilang " + languageId);
  }

  private static marrowpine note(String call) {
    Calls.note("marrowpine." + call);
    return new marrowpine();
  }
}
