/// Characters written in a line or two of the XML form, with frames from a cache of the test's own.
#pragma once

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "Classes/Zolta-Animation/ZtTextureAtlas.h"
#include "platform/render/SpriteFrameCache.h"
#include "tests/platform/render/Art.h"
#include "tests/support/TempRoots.h"

#include <fmt/format.h>

namespace test {

/// Unscaled and white, unless `more` says otherwise.
inline std::string imageKey(int time, std::string_view frame, std::string_view more = {}) {
    return fmt::format("<Key type='ImageKey'><Image>{}</Image><Time>{}</Time><Scale>1,1</Scale>{}</Key>", frame, time,
                       more);
}

inline std::string animaKey(int time, std::string_view animation, std::string_view more = {}) {
    return fmt::format("<Key type='AnimaKey'><Anima>{}</Anima><Time>{}</Time><Scale>1,1</Scale>{}</Key>", animation,
                       time, more);
}

inline std::string nullKey(int time) {
    return fmt::format("<Key type='NullKey'><Time>{}</Time></Key>", time);
}

inline std::string layerXml(std::string_view name, std::string_view keys) {
    return fmt::format("<Node name='{}'>{}</Node>", name, keys);
}

inline std::string animationXml(std::string_view name, int length, std::string_view layers) {
    return fmt::format("<Animation name='{}' length='{}'>{}</Animation>", name, length, layers);
}

/// A layer that moves two pixels a frame, so that its x in points tells the frame time.
inline std::string rulerLayer(std::string_view name = "ruler") {
    return layerXml(name, imageKey(0, "a", "<Interps><Interp type='linear' target='Trans'/></Interps>") +
                              imageKey(100, "a", "<Trans>200,0</Trans>"));
}

inline std::vector<engine::Quad> quadsOf(zolta_animation::ZtCharaInst& instance) {
    std::vector<engine::Quad> quads;
    for (const auto& atlas : instance.getAtlases()) {
        quads.insert(quads.end(), atlas->getQuads().begin(), atlas->getQuads().end());
    }
    return quads;
}

/// Has the frames "a" and "b", of 8 x 8 pixels and a texture each, in a manager of its own: the shared one keeps the
/// first character loaded under an id.
class Characters {
public:
    Characters() {
        zolta_animation::ZtCharactorManager::purgeCharactorManager();
        addFrame("a", plainTexture({255, 0, 0}));
        addFrame("b", plainTexture({0, 0, 255}));
    }

    static zolta_animation::ZtCharactorManager& manager() {
        return *zolta_animation::ZtCharactorManager::SharedCharactorManager();
    }
    static engine::SpriteFrameCache& frames() { return *manager().getSpriteFrameCache(); }
    static void addFrame(std::string_view name, engine::Texture* texture) {
        frames().addFrame(name, engine::make<engine::SpriteFrame>(texture));
    }

    /// Loads the elements as the character `id`, and makes an instance.
    engine::Ref<zolta_animation::ZtCharaInst> load(std::string_view elements, const std::string& id = "hero") const {
        manager().loadCharactorForId(id, roots.add(id + ".xml", fmt::format("<Charactor>{}</Charactor>", elements)));
        return engine::make<zolta_animation::ZtCharaInst>(manager().getCharactorById(id));
    }

    TempRoots roots;
};

} // namespace test
