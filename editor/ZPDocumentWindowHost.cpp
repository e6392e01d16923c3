/*
 * Keeps one current host in a file-level pointer, null until setCurrent stores one.
 */
#include "ZPDocumentWindowHost.h"

namespace {
ZPDocumentWindowHost* currentHost = nullptr;
} // namespace

ZPDocumentWindowHost* ZPDocumentWindowHost::current() {
    return currentHost;
}

void ZPDocumentWindowHost::setCurrent(ZPDocumentWindowHost* host) {
    currentHost = host;
}
