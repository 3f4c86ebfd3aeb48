/// The layout loaders of tables. A table's data source and delegate are the layout's owner, if that is one.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/layout/ControlLoaders.h"

namespace game {

class ZEngineTableViewLoader : public TableViewLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
};

class ZTableViewLoader : public TableViewLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
};

} // namespace game
