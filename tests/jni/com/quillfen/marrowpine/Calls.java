package com.quillfen.marrowpine;

import java.util.ArrayList;
import java.util.List;

/** The library's calls of the stand-in classes, each as "Class.method argument". */
final class Calls {
  private static final List<String> calls = new ArrayList<>();
  static boolean throwing;

  static void note(String call) {
    calls.add(call);
    if (throwing) throw new UnsupportedOperationException("a fault in the app, made on purpose");
  }

  /** What was called since the last time. */
  static List<String> take() {
    List<String> taken = List.copyOf(calls);
    calls.clear();
    return taken;
  }
}
