/// The pack-opening effect: an opening, then each item flies in as a card with an effect that suits its stars.
#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/ui/SoundingObserver.h"
#include "platform/scene/Node.h"

#include <optional>
#include <vector>

namespace game {

class ShopAnimationDelegate : public virtual Trackable {
public:
    /// The last item has gone. It does not come for an effect that was stopped.
    virtual void onAnimationEnd() {}
};

/// A member of the window that plays it. The effect's character is unloaded with it.
class ShopAnimationObject : private SoundingObserver {
public:
    ~ShopAnimationObject() override;

    /// Takes over all the children of `host`, which should be a point in the middle of the screen. An `extraItem`
    /// above 0 comes last.
    void showAnimation(Node* host, std::vector<int> items, ShopAnimationDelegate* delegate, bool skipIntro = false,
                       int extraItem = 0);
    void stopani();

private:
    void startAni();
    void endani();
    void flyIn(int itemId);
    void playObserved(std::string_view name, Node* node, bool autoDestroy, std::optional<int> z = {});

    void actionOnAnimationEnd(zolta_animation::ZtAnimation*, zolta_animation::ZtCharaInst*) override;

    Weak<ShopAnimationDelegate> m_delegate;
    Weak<Node> m_host;
    std::vector<int> m_items;
    std::size_t m_index = 0;
    bool m_started = false;
};

} // namespace game
