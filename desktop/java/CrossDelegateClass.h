/// The scripted com/games/tovra/ux/CrossDelegate: social log-in, store, messenger and the device's small services.
#pragma once

#include "desktop/java/ScriptedJava.h"

namespace desktop {

class CrossDelegateClass {
public:
    explicit CrossDelegateClass(ScriptedJava& java);

private:
    engine::JavaValue invoke(int number, const Json::Value& request);

    ScriptedJava& m_java;
};

} // namespace desktop
