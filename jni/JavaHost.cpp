#include "jni/JavaHost.h"

namespace marrowpine {
namespace {

constexpr const char* kActivity = "com/quillfen/marrowpine/marrowpine";
constexpr const char* kActivityBase = "com/quillfen/marrowpine/StageActivity";
constexpr const char* kView = "com/quillfen/marrowpine/StageView";
constexpr const char* kReturnsActivity = "()Lcom/quillfen/marrowpine/marrowpine;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// One call of a static method, from the look-up to the release of every local reference made on the way. The
// game runs only inside native methods, so its thread is always known to the VM.
class StaticCall {
 public:
  StaticCall(JavaVM* vm, const char* className, const char* name, const char* signature) {
    constexpr int kLocalReferences = 8;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    env->PushLocalFrame(kLocalReferences);
    owner = env->FindClass(className);
    if (owner) method = env->GetStaticMethodID(owner, name, signature);
    env->ExceptionClear();
  }
  StaticCall(const StaticCall&) = delete;
  StaticCall& operator=(const StaticCall&) = delete;

  ~StaticCall() {
    // A fault in the app is printed and cleared; it is no reason to stop the game.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    env->PopLocalFrame(nullptr);
  }

  JNIEnv* env = nullptr;
  jclass owner = nullptr;
  // Null when the look-up failed.
  jmethodID method = nullptr;
};

}  // namespace

std::string toText(JNIEnv* env, jstring text) {
  if (!text) return {};
  // The VM's own "UTF" spells characters beyond the basic plane in a way that nothing else reads.
  const jmethodID getBytes =
      env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  const auto bytes =
      static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
  if (env->ExceptionCheck()) return {};
  const jsize length = env->GetArrayLength(bytes);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
  return utf8;
}

JavaHost::JavaHost(JavaVM* vm, std::string assetFolder, std::string dataFolder)
    : vm_(vm), assetFolder_(std::move(assetFolder)), dataFolder_(std::move(dataFolder)) {}

void JavaHost::showMoreGames(bool shown) { callActivity(shown ? "showMore" : "hideMore"); }

void JavaHost::reportMainScreen(bool showing) {
  callActivity(showing ? "mainScreenTrue" : "mainScreenFalse");
}

void JavaHost::openExitPage() { callActivity("getInstance"); }

void JavaHost::reportLanguage(int languageId) {
  callWithText(kActivity, "call_multilang", std::to_string(languageId));
}

void JavaHost::openUrl(const std::string& request) { callWithText(kActivityBase, "openURL", request); }

void JavaHost::setMultiTouch(bool on) { callWithText(kView, on ? "multitouchon" : "multitouchoff", ""); }

std::string JavaHost::deviceLanguage() {
  const StaticCall call(vm_, "java/util/Locale", "getDefault", "()Ljava/util/Locale;");
  const jobject locale = call.env->CallStaticObjectMethod(call.owner, call.method);
  if (call.env->ExceptionCheck()) return {};
  const jmethodID getLanguage = call.env->GetMethodID(call.owner, "getLanguage", "()Ljava/lang/String;");
  const auto language = static_cast<jstring>(call.env->CallObjectMethod(locale, getLanguage));
  return call.env->ExceptionCheck() ? "" : toText(call.env, language);
}

void JavaHost::callActivity(const char* method) const {
  const StaticCall call(vm_, kActivity, method, kReturnsActivity);
  if (call.method) call.env->CallStaticObjectMethod(call.owner, call.method);
}

void JavaHost::callWithText(const char* className, const char* method, const std::string& text) const {
  const StaticCall call(vm_, className, method, kTakesText);
  if (call.method)
    call.env->CallStaticVoidMethod(call.owner, call.method, call.env->NewStringUTF(text.c_str()));
}

}  // namespace marrowpine
