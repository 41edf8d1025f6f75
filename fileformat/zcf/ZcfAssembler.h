#pragma once

#include "PointerIndex.h"
#include "ZcfLoadState.h"

#include <cstdint>

class CActionAlias;
class CActionSet;
class CDocVorn;

// Builds the configuration tree from what a read collected: the System module first, then
// the Home module, the devices along their Next chain and the device templates along
// theirs, each with its pages along the FirstPage and Next chain, each page with its items
// and frames, each module with the keys it names; then resolves the aliases of the tree and
// raises their targets' link counts.
//
// Every module, page, item and key is placed at most once, by the first root, chain, page or
// frame that names it: later claims are ignored and a chain stops at an object already
// taken, so loops end. Only aliases whose targets are all in the tree get targets.
class CZcfAssembler {
public:
    CZcfAssembler(CDocVorn& document, CZcfLoadState& state)
        : m_document(document), m_state(state) {}

    void Assemble();

private:
    // The module of an id when it is still free to be placed, else null.
    CZcfLoadState::Module* Claim(std::int32_t id);
    void PlaceModule(CZcfLoadState::Module& module, std::int32_t folderType);
    void PlaceChain(std::int32_t firstId, bool templates);
    void PlacePages(CFolderDevice& device);
    void PlaceItems(CZcfLoadState::Page& page);
    void JoinFrame(CZcfLoadState::Item& frame, CFolderPage& page);
    void InstallKeys(CZcfLoadState::Module& module);
    void TypeSystemPages(CFolderDevice& system);

    void ResolveAliases();
    void ResolveList(CActionSet& actions);
    void Resolve(CActionAlias& alias, const CZcfLoadState::AliasRefs& refs);
    CFolderDevice* PlacedModule(const std::optional<std::int32_t>& id) const;

    CDocVorn& m_document;
    CZcfLoadState& m_state;
    // Each alias read, to its position in the state's list.
    CPointerIndex m_byAlias;
};
