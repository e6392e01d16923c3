/*
 * Keeps one context-menu provider in a function-local static; ZPSetContextMenuProvider replaces it
 * and ZPShowContextMenu calls it when one is set.
 */
#include "ZPContextMenus.h"

namespace {

ZPContextMenuProvider& provider() {
    static ZPContextMenuProvider installed;
    return installed;
}

} // namespace

void ZPSetContextMenuProvider(ZPContextMenuProvider f) {
    provider() = std::move(f);
}

void ZPShowContextMenu(const ZPContextMenuRequest& request) {
    if (provider())
        provider()(request);
}
