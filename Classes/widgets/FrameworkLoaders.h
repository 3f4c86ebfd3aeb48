/// The layout loaders of the framework. Their nodes start with the frame "ui_empty.png", which must be loaded by then.
#pragma once

#include "platform/layout/ControlLoaders.h"

namespace zolta {

class ZPlainEditBoxLoader : public engine::EditBoxLoader {
public:
    engine::Ref<engine::Node> createNode(const engine::LoadContext& context) override;
};

/// Makes a `ZEditBox`. The game registers it in the place of the plain one.
class ZEditBoxLoader : public ZPlainEditBoxLoader {
public:
    engine::Ref<engine::Node> createNode(const engine::LoadContext& context) override;
};

class ZPlainTableViewLoader : public engine::TableViewLoader {
public:
    engine::Ref<engine::Node> createNode(const engine::LoadContext& context) override;
};

class ZPlainSliderLoader : public engine::SliderLoader {
public:
    engine::Ref<engine::Node> createNode(const engine::LoadContext& context) override;
};

void registerFrameworkLoaders();

} // namespace zolta
