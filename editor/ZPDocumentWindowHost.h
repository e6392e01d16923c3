// Where a dialog document's windows go once made, when something other than the desktop
// holds them (the single window of the workspace). The document asks the current host,
// if any; without one its windows stand on their own.
#pragma once

class ZPZervDialogEditorDocument;

class ZPDocumentWindowHost {
public:
    // The host documents ask, or null.
    static ZPDocumentWindowHost* current();
    static void setCurrent(ZPDocumentWindowHost* host);

    virtual ~ZPDocumentWindowHost() = default;
    // The document's windows were just made.
    virtual void adopt(ZPZervDialogEditorDocument* document) = 0;
    // Shows the document where the host holds it; false when it holds none of its windows.
    virtual bool showDocument(ZPZervDialogEditorDocument* document) = 0;
};
