/// The phone around the library: its folders, its settings and its Java side. The host and the play driver each run
/// one.
#pragma once

#include "desktop/Options.h"
#include "desktop/java/CrossDelegateClass.h"
#include "desktop/java/RunframeClass.h"
#include "desktop/java/ScriptedJava.h"
#include "desktop/java/TextFieldOverlay.h"

namespace desktop {

class Device {
public:
    /// Throws Mistake for missing content or replies and for bad settings.
    explicit Device(const Options& options);
    ~Device();

    /// Reports the first surface; a GL context must be current. Throws Mistake.
    void launch(int width, int height);
    /// The Java side's turn, then the library's frame. False once the game has ended.
    bool runFrame();

    ScriptedJava& getJava() { return m_java; }
    TextFields& getTextFields() { return m_runframe.getTextFields(); }

private:
    ScriptedJava m_java;
    // The scripted Java classes.
    RunframeClass m_runframe{m_java};
    CrossDelegateClass m_crossDelegate{m_java};

    TextFieldOverlay m_overlay{m_runframe.getTextFields()};
};

} // namespace desktop
