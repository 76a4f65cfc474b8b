package com.quillfen.marrowpine;

public class AndroidJNI {
  static native void ScaleMyView(String percent);
}
