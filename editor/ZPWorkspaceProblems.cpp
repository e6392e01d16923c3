// Where the Problems list lives in each arrangement, and View ▸ Problems showing it there.
#include "ZPWorkspace.h"

#include "ZPProblemsList.h"
#include "ZPWorkspaceWindow.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

void ZPWorkspace::placeProblemsWindow() {
    // First showing: the bottom right of the screen, where the documents' windows and the
    // inspector (top right) are least likely to be.
    problemsPlaced_ = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame(16, 48); // title bar and borders, not known before showing
    problems_->move(std::max(area.left(), area.right() - problems_->width() - frame.width()),
                    std::max(area.top(), area.bottom() - problems_->height() - frame.height()));
}

void ZPWorkspace::dockProblems() {
    const bool shown = problems_->isVisible();
    window_->setProblemsPanel(problems_);
    window_->problemsDock()->setVisible(shown);
}

void ZPWorkspace::undockProblems() {
    bool shown = false;
    if (window_ && window_->problemsDock()->widget() == problems_) {
        shown = !window_->problemsDock()->isHidden();
        window_->takeProblemsPanel();
    }
    // A tool window beside the documents' windows; closing it never ends the program.
    problems_->setWindowFlags(Qt::Tool);
    problems_->setAttribute(Qt::WA_QuitOnClose, false);
    problems_->setVisible(shown);
}

void ZPWorkspace::setProblemsShown(bool shown) {
    QWidget* shownIn = problems_;
    if (arrangement_ == ZPWindowArrangement::SingleWindow && window_) {
        window_->problemsDock()->setVisible(shown);
        shownIn = window_;
        if (shown)
            window_->problemsDock()->raise();
    } else {
        if (shown && !problemsPlaced_)
            placeProblemsWindow();
        problems_->setVisible(shown);
    }
    if (shown) {
        shownIn->raise();
        shownIn->activateWindow();
    }
}

bool ZPWorkspace::problemsShown() const {
    if (arrangement_ == ZPWindowArrangement::SingleWindow && window_)
        return !window_->problemsDock()->isHidden();
    return problems_->isVisible();
}
