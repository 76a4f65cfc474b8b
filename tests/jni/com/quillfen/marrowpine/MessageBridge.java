package com.quillfen.marrowpine;

public class MessageBridge {
  static native void receive(String json);
}
