// The application's workspace: made with the application's menu bar and Arrange tool
// bar for its single window, switched by View ▸ Window Layout.
#include "ZPZervDialogEditorApplicationController.h"

#include "ZPWorkspace.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>

void ZPZervDialogEditorApplicationController::makeWindowLayoutActions() {
    // The group makes the two checkable actions exclusive, so exactly one shows as checked.
    auto* group = new QActionGroup(this);
    separateWindows_ = new QAction(tr("&Separate Windows"), group);
    singleWindow_ = new QAction(tr("Single &Window"), group);
    for (QAction* a : {separateWindows_, singleWindow_})
        a->setCheckable(true);
    connect(separateWindows_, &QAction::triggered, this, [this] {
        // Until makeWorkspace has set workspace_, triggering either action does nothing.
        if (workspace_)
            workspace_->setArrangement(ZPWindowArrangement::SeparateWindows);
    });
    connect(singleWindow_, &QAction::triggered, this, [this] {
        if (workspace_)
            workspace_->setArrangement(ZPWindowArrangement::SingleWindow);
    });
}

// makeWindowLayoutActions must run first, since showArrangement uses both actions.
void ZPZervDialogEditorApplicationController::makeWorkspace() {
    ZPWorkspace::Chrome chrome;
    // Passed as callbacks, so that the workspace can build a menu bar and tool bar for each window
    // it makes.
    chrome.menuBar = [this](QMainWindow* window) { return makeMenuBar(window); };
    chrome.arrangeToolBar = [this](QMainWindow* window) { return makeArrangeToolBar(window); };
    workspace_ = new ZPWorkspace(std::move(chrome), this);
    const auto showArrangement = [this](ZPWindowArrangement arrangement) {
        (arrangement == ZPWindowArrangement::SingleWindow ? singleWindow_ : separateWindows_)
            ->setChecked(true);
    };
    // Checks the arrangement the workspace read from the settings.
    showArrangement(workspace_->arrangement());
    connect(workspace_, &ZPWorkspace::arrangementChanged, this,
            [this, showArrangement](ZPWindowArrangement arrangement) {
                showArrangement(arrangement);
                // After an arrangement change, updateActions brings the actions back in line.
                updateActions();
            });
    connect(workspace_, &ZPWorkspace::currentDocumentChanged, this,
            &ZPZervDialogEditorApplicationController::updateActions);
    connect(workspace_, &ZPWorkspace::quitRequested, this,
            &ZPZervDialogEditorApplicationController::quit);
}
