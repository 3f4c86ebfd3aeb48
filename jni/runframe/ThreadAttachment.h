/// The Java environment of the calling thread, for code that talks JNI itself.
#pragma once

#include <jni.h>

namespace zolta {

/// Attaches the thread when needed. Null when no virtual machine is known or attaching fails.
JNIEnv* attachEnv();
/// Leaves the thread attached: the main thread calls Java all the time, and may belong to the virtual machine.
void detachEnv();

} // namespace zolta
