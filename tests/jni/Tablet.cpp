// The GL surface of the JVM test, which an app would get from its system.

#include <GLES2/gl2.h>
#include <jni.h>

#include <optional>

#include "engine/render/Renderer.h"
#include "tests/support/OffscreenContext.h"

extern "C" {

JNIEXPORT void Java_com_quillfen_marrowpine_Tablet_newContext(JNIEnv*, jclass, jint width, jint height) {
  // Never deleted: the VM ends on another thread than the context's.
  static auto* context = new std::optional<marrowpine::testing::OffscreenContext>;
  context->emplace(width, height);
}

JNIEXPORT jbyteArray Java_com_quillfen_marrowpine_Tablet_readPixels(JNIEnv* env, jclass, jint width,
                                                                    jint height) {
  const engine::Pixels pixels = engine::Renderer::readPixels(width, height);
  const auto length = static_cast<jsize>(pixels.rgba.size());
  const jbyteArray bytes = env->NewByteArray(length);
  env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(pixels.rgba.data()));
  return bytes;
}

JNIEXPORT void Java_com_quillfen_marrowpine_Tablet_finishFrame(JNIEnv*, jclass) { glFinish(); }

}  // extern "C"
