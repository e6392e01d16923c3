// The inspector's dialog view: filling it from a document, and its actions.
#include "ZPInspector.h"

#include "ZPBounds.h"

#include "ZPInspectorCodeText.h"
#include "ZPNumberText.h"
#include "ZPTextEncoding.h"
#include "ZPZervDialogDocument.h"
#include "ui_DialogInspector.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QString storedName(const ZPZervDialogDocument& document) {
    return text(document.tagName().value_or(std::string()));
}

} // namespace

// Builds the dialog view only once; later calls return at once. The panel is loaded first because
// the view is its child, and the view stays hidden until shown. Its size is fixed at the designed
// size, grown to at least the minimum size hint so the layout cannot be squeezed.
void ZPInspector::loadDialogView() {
    if (dialogView_)
        return;
    loadPanel();
    dialogView_ = new QWidget(panel_.get());
    dialogView_->hide();
    dialogUi_ = std::make_unique<Ui::DialogInspector>();
    dialogUi_->setupUi(dialogView_);
    dialogView_->setFixedSize(dialogView_->size().expandedTo(dialogView_->minimumSizeHint()));

    Ui::DialogInspector& ui = *dialogUi_;
    // Changing the frame mode only reshows the same frame in the other form; it does not edit the
    // document.
    connect(ui.dboxmode, &QComboBox::activated, this,
            [this] { setDialogFrameMode(dialogUi_->dboxmode); });
    connectField(ui.tag_name, &ZPInspector::setTagName);
    connectField(ui.tag_subgroup, &ZPInspector::setTagSubgroup);
    // All four frame fields commit through one handler, which reads the four together.
    for (QLineEdit* field : {ui.dx, ui.dy, ui.dw, ui.dh})
        connectField(field, &ZPInspector::setDialogFrame);
    installStepping({ui.dx, ui.dy, ui.dw, ui.dh});
}

// Loads the view if needed and fills every field. The shown texts are remembered last, so the
// recorded texts match what is on screen after every field is set.
void ZPInspector::fillDialogView(const ZPZervDialogDocument& document) {
    loadDialogView();
    Ui::DialogInspector& ui = *dialogUi_;
    ui.tag_name->setText(storedName(document));
    ui.tag_subgroup->setText(ZPCodeText(document.subgroup()));
    fillDialogFrameFields(document);
    fillDialogInfo(document);
    ui.dialogMessage->clear();
    rememberShownTexts();
}

void ZPInspector::fillDialogInfo(const ZPZervDialogDocument& document) {
    // The header's version: 1 for a 'zerv' file, 2 for a 'zrv2' file.
    dialogUi_->dialog_info->setText(
        tr("Version %1, %2 controls.").arg(document.header_version()).arg(document.controlCount()));
}

void ZPInspector::refreshDialogInfo() {
    if (const ZPZervDialogDocument* document = inspectedDocument())
        fillDialogInfo(*document);
}

// Returns when the view was never loaded. Mode 0 shows width and height, and mode 1 shows the
// right and bottom edges. With x 10 and width 50, the third field shows 50 in mode 0 and the
// ZPMaxX value in mode 1. Any other mode leaves those two fields as they were.
void ZPInspector::fillDialogFrameFields(const ZPZervDialogDocument& document) {
    if (!dialogUi_)
        return;
    Ui::DialogInspector& ui = *dialogUi_;
    const ZPRect frame = document.dialogFrame();
    ui.dx->setText(text(ZPFloatText(frame.x)));
    ui.dy->setText(text(ZPFloatText(frame.y)));
    const int mode = popupTag(ui.dboxmode);
    if (mode == 0) {
        ui.dw->setText(text(ZPFloatText(frame.width)));
        ui.dh->setText(text(ZPFloatText(frame.height)));
    } else if (mode == 1) {
        ui.dw->setText(text(ZPFloatText(ZPMaxX(frame))));
        ui.dh->setText(text(ZPFloatText(ZPMaxY(frame))));
    }
    rememberShownTexts();
}

// Three checks run in order, and each refusal puts the stored name back in the field. The text
// must encode to 8 bits, the encoded bytes must fit, and the document must have a tag header to
// take the name.
void ZPInspector::setTagName(QObject* sender) {
    ZPZervDialogDocument* document = inspectedDocument();
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (!document || !field)
        return;
    const std::string typed = field->text().toStdString();
    std::string encoded;
    char32_t bad = 0;
    if (!ZPEncode8Bit(typed, encoded, &bad)) {
        refuse(dialogUi_->dialogMessage, field, storedName(*document),
               tr("“%1” cannot be stored in a dialog file.").arg(QString::fromUcs4(&bad, 1)));
        return;
    }
    // Counts encoded bytes, not typed characters, against one less than the header's name length.
    if (encoded.size() > ZPTagHeader::kNameLength - 1) {
        refuse(dialogUi_->dialogMessage, field, storedName(*document),
               tr("A tag name holds at most %1 characters.").arg(ZPTagHeader::kNameLength - 1));
        return;
    }
    const std::optional<ZPTagHeader> named = document->headerWithTagName(typed);
    if (!named) {
        refuse(dialogUi_->dialogMessage, field, storedName(*document),
               tr("This dialog has no tag header to hold a name."));
        return;
    }
    dialogUi_->dialogMessage->clear();
    // documentChanged is emitted only when editDialog reports the edit was made.
    if (editDialog(*document, *named, document->dialog(), tr("Change Tag Name"), NameField))
        emit documentChanged(document);
}

void ZPInspector::setTagSubgroup(QObject* sender) {
    ZPZervDialogDocument* document = inspectedDocument();
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (!document || !field)
        return;
    uint32_t code = 0;
    QString bad;
    // Empty clears the subgroup; any other code is whole.
    if (!field->text().isEmpty() && !ZPIsWholeCodeText(field->text())) {
        refuse(dialogUi_->dialogMessage, field, ZPCodeText(document->subgroup()),
               tr("A subgroup code is exactly four characters, or a number written as 0x and "
                  "eight hex digits, or empty."));
        return;
    }
    // Runs only once the text passes the whole-code check; `bad` names the part a code cannot
    // hold.
    if (!ZPCodeFromText(field->text(), code, &bad)) {
        refuse(dialogUi_->dialogMessage, field, ZPCodeText(document->subgroup()),
               tr("A subgroup code cannot hold “%1”.").arg(bad));
        return;
    }
    dialogUi_->dialogMessage->clear();
    // Copies the current header and replaces only its subgroup; the dialog record goes in
    // unchanged.
    ZPTagHeader header = document->header();
    header.setSubgroup(code);
    if (editDialog(*document, header, document->dialog(), tr("Change Subgroup"), SubgroupField))
        emit documentChanged(document);
}

void ZPInspector::setDialogFrameMode(QObject* sender) {
    auto* popup = qobject_cast<QComboBox*>(sender);
    if (!popup || !dialogUi_)
        return;
    setFrameCaptions(popupTag(popup), dialogUi_->dws, dialogUi_->dhs);
    // The same frame, in the new form.
    if (const ZPZervDialogDocument* document = inspectedDocument())
        fillDialogFrameFields(*document);
}

// The sender is ignored, because the frame is read from all four fields under the current mode. On
// a refusal the fields are refilled from the document first, so the rejected text does not stay.
// The message is then shown with no single field to restore.
void ZPInspector::setDialogFrame(QObject*) {
    ZPZervDialogDocument* document = inspectedDocument();
    if (!document || !dialogUi_)
        return;
    Ui::DialogInspector& ui = *dialogUi_;
    ZPRect frame;
    QString why;
    if (!readFrame(ui.dx, ui.dy, ui.dw, ui.dh, popupTag(ui.dboxmode), frame, why)) {
        fillDialogFrameFields(*document);
        refuse(ui.dialogMessage, nullptr, QString(), why);
        return;
    }
    ui.dialogMessage->clear();
    // A copy of the dialog record with only its bounds replaced.
    ZPDialogRecord record = document->dialog();
    record.set_bounds(ZPBoundsFromRect(frame));
    // Also sizes the document's contents window, when it has one.
    if (editDialog(*document, document->header(), record, tr("Change Dialog Frame"),
                   DialogFrameField))
        emit documentChanged(document);
}
