/// How a feature answers the calls of Screens.h: one registration beside the window that it opens, made while the
/// library loads, so that a new screen touches its own folder only.
///
///     const screens::Opens<ZTempleWindow> kOpens(screens::Temple);
///     const screens::Opener kOpener(screens::ChapterMap, [](screens::Opening) { startWithLoading(); });
///     const screens::Provider kProvider(screens::showCheckIn, [](int day) { ZSignInDialog::show(day); });
#pragma once

#include "game/foundation/Screens.h"
#include "game/foundation/window/Build.h"

namespace game::screens {

/// Answers `open(screen)` with a function of its own.
class Opener {
public:
    Opener(const Screen& screen, void (*open)(Opening));
};

/// Answers `open(screen)` with a window of type T: built, then presented with a fade or put in place of the top one.
template <class T>
class Opens : public Opener {
public:
    explicit Opens(const Screen& screen) : Opener(screen, &show) {}

private:
    static void show(Opening how) {
        T* window = autorelease(build<T>());
        if (how == Opening::Replace) {
            window->replaceRootLayer(Fade::Yes);
        } else {
            window->presentRootLayer(Fade::Yes);
        }
    }
};

/// Answers one of the other calls.
template <class Signature>
class Provider {
public:
    Provider(Hook<Signature>& hook, typename Hook<Signature>::Function function) { hook.answer(function); }
};

} // namespace game::screens
