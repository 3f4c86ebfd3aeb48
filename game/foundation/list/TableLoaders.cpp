/*
 * Builds the two kinds of table and casts the layout's owner to the source and delegate interfaces
 * that each one calls. `ZTableView` gets only the game's own interfaces, because its constructor
 * already makes the table its own engine source and delegate.
 */
#include "game/foundation/list/TableLoaders.h"

#include "game/foundation/list/ZTableView.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/layout/LayoutReader.h"

namespace game {
namespace {

constexpr Size kInitialSize{100, 100};

// A sideways cast between unrelated bases of one object, which gives null when the owner does not
// implement the interface.
template <class Interface>
Interface* ownerAs(const LoadContext& context) {
    return dynamic_cast<Interface*>(context.reader.getOwner());
}

} // namespace

Ref<Node> ZEngineTableViewLoader::createNode(const LoadContext& context) {
    const auto table = make<TableView>(kInitialSize, ownerAs<TableDataSource>(context));
    table->setDelegate(ownerAs<TableDelegate>(context));
    return table;
}

Ref<Node> ZTableViewLoader::createNode(const LoadContext& context) {
    const auto table = make<ZTableView>(ownerAs<ZTableViewDataSource>(context), kInitialSize);
    table->setZDelegate(ownerAs<ZTableViewDelegate>(context));
    return table;
}

} // namespace game
