// The editor's documents in a benchmark: the shared document controller made ready once
// (no question is asked, errors are printed), and a wait until shown widgets have painted.
#pragma once

#include "ZPBenchmarkWidgets.h"
#include "ZPDocumentController.h"
#include "ZPZervDialogEditorDocument.h"

#include <QStandardPaths>

#include <memory>
#include <vector>

inline ZPDocumentController& ZPBenchmarkDocuments() {
    ZPDocumentController& controller = ZPDocumentController::sharedDocumentController();
    static const bool ready = [&controller] {
        QStandardPaths::setTestModeEnabled(true); // no recent-files list of the user's
        controller.setDocumentFactory(
            [] { return std::make_shared<ZPZervDialogEditorDocument>(); });
        controller.presentError = [](const QString& message, const QString& reason) {
            qWarning("%s: %s", qPrintable(message), qPrintable(reason));
        };
        controller.askToSave = [](ZPDocument*, const QString&) {
            return ZPDocumentController::SaveAnswer::DontSave;
        };
        return true;
    }();
    (void)ready;
    return controller;
}

// Runs events until every widget of `widgets` has painted.
inline void ZPWaitForPaint(const std::vector<QWidget*>& widgets) {
    std::vector<ZPPaintCounter> counters(widgets.size());
    for (size_t i = 0; i < widgets.size(); ++i)
        widgets[i]->installEventFilter(&counters[i]);
    const auto painted = [&counters] {
        for (const ZPPaintCounter& counter : counters) {
            if (counter.paints == 0)
                return false;
        }
        return true;
    };
    for (int i = 0; i < 1000 && !painted(); ++i)
        QCoreApplication::processEvents();
    for (size_t i = 0; i < widgets.size(); ++i)
        widgets[i]->removeEventFilter(&counters[i]);
    ZPSettle();
}
