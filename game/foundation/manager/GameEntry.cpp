#include "jni/runframe/GameEntry.h"

namespace zolta {

ZGameDelegate* requestGameDelegate() {
    return nullptr;
}

int requestScreenOrientation() {
    return 1;
}

} // namespace zolta
