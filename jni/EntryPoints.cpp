// Everything that the library exports. docs/android.md has the Java side of each entry, and its thread.

#include <algorithm>

#include "Classes/bridge/MessageBridge.h"
#include "Classes/bridge/ViewScaleRequest.h"
#include "jni/Stage.h"

using namespace marrowpine;
using engine::Pointer;

namespace {

JavaVM* javaVm = nullptr;
std::string assetFolder;
std::string dataFolder;
// Stands apart from the stage, behind its own mutex, so the view's entries can post without
// touching what belongs to the rendering thread. What is posted before the stage exists is cleared
// by its constructor.
InputQueue inputQueue;
// Never deleted: when the process ends, its GL context is gone and other threads may still be calling.
Stage* stage = nullptr;

// With their places still in pixels.
std::vector<Pointer> readFingers(JNIEnv* env, jintArray ids, jfloatArray places) {
  if (!ids || !places) return {};
  // The smallest count wins, which keeps both region reads inside their arrays: 3 ids with 5
  // floats give min(3, 2, 16) = 2 fingers.
  const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(places) / 2,
                                static_cast<jsize>(InputQueue::kMostFingersMoved)});
  std::vector<Pointer> fingers;
  for (jsize index = 0; index < count; ++index) {
    jint id = 0;
    std::array<jfloat, 2> place{};
    env->GetIntArrayRegion(ids, index, 1, &id);
    // Places lie as x, y pairs, so finger 1 takes floats 2 and 3.
    env->GetFloatArrayRegion(places, 2 * index, 2, place.data());
    fingers.push_back({id, {place[0], place[1]}});
  }
  return fingers;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  javaVm = vm;
  return JNI_VERSION_1_4;
}

// Has to run before the first surfaceReady. The stage's host gets its own copies, so a later call
// doesn't reach a stage already built. A null folder becomes empty text, which surfaceReady treats
// as not given.
JNIEXPORT void Java_com_quillfen_marrowpine_StageActivity_useFolders(JNIEnv* env, jclass, jstring assets,
                                                                     jstring data) {
  assetFolder = toText(env, assets);
  dataFolder = toText(env, data);
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageRenderer_surfaceReady(JNIEnv* env, jclass, jint width,
                                                                       jint height) {
  // A second call means a new GL context: the running game is kept, and only its renderer is told.
  if (stage) {
    stage->contextRecreated();
  } else if (assetFolder.empty() || dataFolder.empty()) {
    // ThrowNew only leaves the exception pending for Java, so the return below is what stops this
    // call.
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"),
                  "StageActivity.useFolders must come first");
    return;
  } else {
    // Built here because the constructor launches the game and needs a current GL context.
    stage = new Stage(JavaHost(javaVm, assetFolder, dataFolder), inputQueue);
  }
  stage->resize(width, height);
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageRenderer_surfaceResized(JNIEnv*, jclass, jint width,
                                                                         jint height) {
  // A size that comes before the stage is no loss, as surfaceReady brings its own.
  if (stage) stage->resize(width, height);
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageRenderer_drawFrame(JNIEnv*, jclass, jlong nanoseconds) {
  // Only the difference between two times counts; the first frame, and the first after
  // enterForeground, gets one fixed step instead.
  if (stage) stage->drawFrame(std::chrono::nanoseconds(nanoseconds));
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageRenderer_enterBackground(JNIEnv*, jclass) {
  if (stage) stage->enterBackground();
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageRenderer_enterForeground(JNIEnv*, jclass) {
  if (stage) stage->enterForeground();
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageView_fingerDown(JNIEnv*, jclass, jint id, jfloat x,
                                                                 jfloat y) {
  inputQueue.fingerDown({id, {x, y}});
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageView_fingersMoved(JNIEnv* env, jclass, jintArray ids,
                                                                   jfloatArray places) {
  // Null arrays give no fingers, and the queue then posts nothing.
  inputQueue.fingersMoved(readFingers(env, ids, places));
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageView_fingerUp(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  inputQueue.fingerUp({id, {x, y}});
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageView_fingerCancelled(JNIEnv*, jclass, jint id) {
  inputQueue.fingerCancelled(id);
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageView_backPressed(JNIEnv*, jclass) {
  inputQueue.backPressed();
}

JNIEXPORT void Java_com_quillfen_marrowpine_StageView_tilted(JNIEnv*, jclass, jfloat right, jfloat up) {
  // Replaces the last reading rather than queueing, so it can't push touches out.
  inputQueue.setTilt({right, up});
}

JNIEXPORT void Java_com_quillfen_marrowpine_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring percent) {
  requestViewScale(toText(env, percent));
}

JNIEXPORT void Java_com_quillfen_marrowpine_MessageBridge_receive(JNIEnv* env, jclass, jstring json) {
  // Each of its UTF-16 units takes a byte at least, so it is dropped before it is copied.
  if (json && static_cast<std::size_t>(env->GetStringLength(json)) > MessageBridge::kLongest) {
    return MessageBridge::dropTooLong();
  }
  // The check above bounds the copy, not its bytes: one UTF-16 unit can take three bytes in UTF-8,
  // so this text may still exceed kLongest.
  MessageBridge::receive(toText(env, json));
}

}  // extern "C"
