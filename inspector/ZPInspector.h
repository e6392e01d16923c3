// The one inspector panel of the application: shows the properties of the selected
// control, of a dialog as a whole, or nothing, and turns each committed edit into a step
// of the history of the document that holds the inspected object. Its fields are filled
// when the inspected object changes, and refilled on request (refresh()) except for what
// the user has typed and not committed yet. Whoever chooses the object also names the
// edit layer of its document: the inspector keeps no list of documents of its own, and
// follows that layer's changes itself. The shared inspector chooses its object by
// following the current document (ZPCurrentDocument): its selected controls, or the
// dialog. Several controls are inspected together: the control view shows what they
// share, and an edit of one field goes to each of them as one step.
//
// Input the file cannot hold is refused rather than stored as something else: a field
// whose text is not a number in its range, or a text with a character the 8-bit
// encoding lacks, writes nothing, shows the stored value again and says why in a line
// under the fields.
#pragma once

#include "ZPGeometry.h"
#include "ZPObject.h"
#include "ZPTagRecords.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QVBoxLayout;
class QWidget;
class ZPDialogEditLayer;
class ZPZervControl;
class ZPZervDialogDocument;

namespace Ui {
class InspectorPanel;
class ControlInspector;
class DialogInspector;
} // namespace Ui

class ZPInspector : public QObject {
    Q_OBJECT

public:
    // What an edit of a control changed: its frame, its type code, its text, its item
    // identifier, or anything else (flags, bitmap identifiers, state).
    enum ControlChange { Frame, Type, Text, ItemID, Other };
    Q_ENUM(ControlChange)

    // The shared instance, made on first use and kept for the life of the process.
    static ZPInspector* defaultInspector();

    explicit ZPInspector(QObject* parent = nullptr);
    ~ZPInspector() override;

    ZPObjectRef inspectedObject() const { return inspectedObject_; }
    // The edit layer the inspected object's edits go through; null once that layer is gone.
    ZPDialogEditLayer* editLayer() const;
    // Inspects a control, a document, or anything else (shown as nothing), editing it
    // through `layer`, the edit layer of the document that holds it. Without a layer, or
    // with one that does not hold the object, the object is shown but edits change
    // nothing. The same object again refills nothing. The inspector holds the object
    // while inspecting it, not the layer.
    void setInspectedObject(ZPObjectRef object, ZPDialogEditLayer* layer);
    // Inspects what `layer`'s document has selected: its selected controls, else the
    // dialog; nothing without a layer.
    void inspectSelectionOf(ZPDialogEditLayer* layer);
    // Inspects several controls of `layer`'s document together (inspectedObject() is then
    // none); one or none goes to setInspectedObject(). Held like the inspected object.
    void setInspectedControls(std::vector<std::shared_ptr<ZPZervControl>> controls,
                              ZPDialogEditLayer* layer);
    // The controls inspected together; empty unless several are.
    const std::vector<std::shared_ptr<ZPZervControl>>& inspectedControls() const {
        return several_;
    }

    // The panel, a tool window that floats above the document windows; made on first use.
    QWidget* panel();
    // Installs a menu bar above the panel's content (the panel's layout owns it).
    void setPanelMenuBar(QMenuBar* menuBar);
    // Shows or hides that menu bar: a panel docked in a window with a menu bar of its own
    // needs none.
    void setPanelMenuBarShown(bool shown);

    // The three content views: the no-selection view exists with the panel, the control
    // and dialog views only once a control or a document has been inspected.
    QWidget* noneInspectionView();
    QWidget* controlInspectionView() const;
    QWidget* dialogInspectionView() const;
    // The view the panel shows now.
    QWidget* currentInspectionView();

public slots:
    // Shows the panel and brings it to the front without taking the keyboard focus.
    void showWindow();
    // Activates the panel and puts the keyboard focus in the first field of the shown view.
    void focusFirstField();
    // Re-reads only the frame fields (control or dialog) from the inspected object.
    void refreshFrameFields();
    // Re-reads every field of the shown view whose text the user has not changed.
    void refresh();
    // Re-reads the dialog view's version and control count line.
    void refreshDialogInfo();
    // Commits every field of the shown view that the user changed and has not committed
    // yet, so that nothing typed is lost when the view is refilled, a document is saved
    // or closed.
    void commitEditing();

    // Actions of the dialog view; each takes the control that sent it.
    void setTagName(QObject* sender);
    void setTagSubgroup(QObject* sender);
    void setDialogFrameMode(QObject* sender);
    void setDialogFrame(QObject* sender);

    // Actions of the control view; each takes the control that sent it.
    void setControlTag(QObject* sender);
    // The type pop-up: the sender's selected item's tag becomes the control's type.
    void setControlType(QObject* sender);
    void setControlFrameMode(QObject* sender);
    void setControlFrame(QObject* sender);
    void setControlString(QObject* sender);
    void setControlPressed(QObject* sender);
    void setControlFlags(QObject* sender);
    void setControlID(QObject* sender);
    void setControlBitmapID(QObject* sender);

signals:
    // Emitted only when an action actually changed a stored value.
    void controlChanged(ZPZervControl* control, ZPInspector::ControlChange what);
    // Tag name, subgroup or dialog frame of a document changed.
    void documentChanged(ZPZervDialogDocument* document);
    // Escape in a field: the field shows what it showed before the typing again, and the
    // keyboard focus should go back to the canvas of the document being worked in.
    void focusReturnRequested();

protected:
    // Escape in a field (ZPInspectorKeyboard.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Action = void (ZPInspector::*)(QObject*);

    // Shows the current document's selection whenever another becomes current, and
    // nothing of a document that closed.
    void followCurrentDocument();
    // Refreshes, or moves to the dialog, as the inspected object's layer changes it.
    void followEditLayer(ZPDialogEditLayer* layer);

    void loadPanel();
    void loadControlView();
    void loadDialogView();
    void buildTypeMenu();
    // Selects the menu item of a type, or none with the code shown in its place.
    void showTypeInPopup(uint32_t tag);
    void connectField(QLineEdit* field, Action action);
    // Whether a field that `action` reads holds text other than what it showed.
    bool typedDiffers(Action action) const;
    void fitMenuBar(QWidget* view) const;
    // Takes every field's text as what the inspector showed; called after each filling.
    void rememberShownTexts();
    // Puts back the text the inspector showed in `field`, as not typed by the user.
    static void revertField(QLineEdit* field);
    void showInspectionView(QWidget* view, const QString& title);

    ZPZervControl* inspectedControl() const;
    ZPZervDialogDocument* inspectedDocument() const;

    // The fields whose consecutive commits merge into one step of the history.
    enum Field {
        TypeField = 1,
        TextField,
        StateField,
        FlagsField,
        IDField,
        OffField,
        OnField,
        FrameField,
        NameField,
        SubgroupField,
        DialogFrameField
    };
    // Submits new values for the inspected control or document as one step named `name`
    // of its document's history; answers whether anything changed.
    bool editControl(ZPZervControl& control, const ZPControlRecord& record, const std::string& text,
                     const QString& name, Field field);
    bool editDialog(ZPZervDialogDocument& document, const ZPTagHeader& header,
                    const ZPDialogRecord& dialog, const QString& name, Field field);

    void fillControlView(const ZPZervControl& control);
    void fillControlFrameFields(const ZPZervControl& control);
    void fillDialogView(const ZPZervDialogDocument& document);
    void fillDialogFrameFields(const ZPZervDialogDocument& document);
    void fillDialogInfo(const ZPZervDialogDocument& document);

    // Reads a frame group's four fields in its mode; answers false and says why in
    // `message` for text that is not a number or edges that do not fit the file.
    static bool readFrame(QLineEdit* x, QLineEdit* y, QLineEdit* third, QLineEdit* fourth, int mode,
                          ZPRect& frame, QString& message);
    // The tag of a pop-up's selected item: its data when it has some, else its index;
    // -1 with nothing selected.
    static int popupTag(const QComboBox* popup);
    static void setFrameCaptions(int mode, QLabel* third, QLabel* fourth);
    static void refuse(QLabel* messageLine, QLineEdit* field, const QString& stored,
                       const QString& why);
    // Checks a frame given as a frame group's four values in its mode, as readFrame().
    static bool frameFromValues(const float values[4], int mode, ZPRect& frame, QString& message);
    // The text the inspector last put in a field.
    static QString shownText(const QLineEdit* field);

    // Several controls at once (ZPInspectorSeveral.cpp).
    void fillSeveralView();
    void fillSeveralFrameFields();
    // Takes away what only several controls show: "Mixed" and the partly checked box.
    void clearMixedMarks();
    // With several controls inspected, applies the field `sender` to each of them (by
    // `step` relative to each one's own value, when given) and answers true; false when
    // one control or none is inspected.
    bool editsSeveral(QObject* sender, std::optional<int> step = std::nullopt);

    // Up, Down and the wheel in number fields (ZPInspectorStepping.cpp).
    void installStepping(std::initializer_list<QLineEdit*> fields);
    void stepField(QLineEdit* field, int step);

    std::unique_ptr<QWidget> panel_;
    std::unique_ptr<Ui::InspectorPanel> panelUi_;
    std::unique_ptr<Ui::ControlInspector> controlUi_;
    std::unique_ptr<Ui::DialogInspector> dialogUi_;
    QWidget* controlView_ = nullptr;
    QWidget* dialogView_ = nullptr;
    QWidget* currentView_ = nullptr;
    // The width the panel's menu bar needs to show every menu; no view is narrower.
    int menuBarWidth_ = 0;
    ZPObjectRef inspectedObject_;
    QPointer<ZPDialogEditLayer> editLayer_;
    // The layer followEditLayer() follows, and its connections.
    QPointer<ZPDialogEditLayer> followedLayer_;
    std::vector<QMetaObject::Connection> layerConnections_;
    // Every text field with the action that commits it.
    std::vector<std::pair<QLineEdit*, Action>> fields_;
    // The controls inspected together, when several are.
    std::vector<std::shared_ptr<ZPZervControl>> several_;
};
