/*
 * Converts controls to and from clipboard data. Copying serialises them once to JSON and stores
 * that JSON both under the editor's own MIME type and as plain text. Pasting prefers the editor's
 * type and falls back to the text, parses it, and builds a fresh shared control from each parsed
 * record and its text.
 */
#include "ZPControlClipboard.h"

#include "ZPTagFile.h"
#include "ZPTagJson.h"

#include <QCoreApplication>
#include <QMimeData>

QMimeData* ZPMimeDataFromControls(const std::vector<const ZPZervControl*>& controls) {
    const QByteArray json = ZPTagJsonFromControls(controls);
    // Returned unowned: the caller must hand it to the clipboard or delete it.
    auto* data = new QMimeData;
    data->setData(QLatin1String(ZPControlsMimeType), json);
    data->setText(QString::fromUtf8(json));
    return data;
}

bool ZPMimeDataMayHoldControls(const QMimeData* data) {
    return data && (data->hasFormat(QLatin1String(ZPControlsMimeType)) || data->hasText());
}

bool ZPControlsFromMimeData(const QMimeData* data, ZPPastedControls& pasted, QString& error) {
    // Cleared before any check, so each failing return below leaves `pasted` empty.
    pasted = ZPPastedControls();
    if (!ZPMimeDataMayHoldControls(data)) {
        error =
            QCoreApplication::translate("ZPControlClipboard", "The clipboard holds no controls.");
        return false;
    }
    // When both forms are present the editor's type wins, so the plain text is read only when that
    // type is absent.
    const QByteArray json = data->hasFormat(QLatin1String(ZPControlsMimeType))
                                ? data->data(QLatin1String(ZPControlsMimeType))
                                : data->text().toUtf8();
    std::vector<ZPTagFileControl> read;
    std::vector<size_t> withoutItemID;
    QString why;
    if (!ZPTagJsonToControls(json, read, withoutItemID, why)) {
        error = QCoreApplication::translate("ZPControlClipboard",
                                            "The clipboard holds no controls to paste (%1).")
                    .arg(why);
        return false;
    }
    // A parse that succeeds on an empty array is still refused, so a paste never runs with nothing
    // to place.
    if (read.empty()) {
        error = QCoreApplication::translate("ZPControlClipboard",
                                            "The clipboard holds an empty list of controls.");
        return false;
    }
    pasted.controls.reserve(read.size());
    for (const ZPTagFileControl& c : read)
        pasted.controls.push_back(std::make_shared<ZPZervControl>(c.record, c.text));
    pasted.withoutItemID = std::move(withoutItemID);
    return true;
}
