// Objects, a scriptable delegate and a view that records its invalidations, shared by
// the layout view's tests. Objects are named so logs and tables read as text; nothing
// here ever dereferences an object, so a log stays valid whatever the view does.
#pragma once

#include "ZPLayoutView.h"
#include "ZPLayoutViewDelegate.h"
#include "ZPNotificationCenter.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <set>
#include <vector>

// Prints x, y, width and height separated by spaces, so a rect at (10, 20) of size 30 by 40 reads
// "10 20 30 40". The default 'g' format of QString::arg drops the decimal point from whole values,
// which keeps expected strings short.
inline QString rectText(const ZPRect& r) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(double(r.x))
        .arg(double(r.y))
        .arg(double(r.width))
        .arg(double(r.height));
}

// Each implements… flag sets what the matching respondsTo… method answers, so a test can take away
// one capability at a time. Each query for setFrame, shouldMove, shouldResize or shouldDelete is
// counted in questions; the frame query is not counted.
class ZPScriptedLayoutDelegate : public ZPLayoutViewDelegate {
public:
    bool implementsFrame = true;
    bool implementsSetFrame = true;
    bool implementsShouldMove = false;
    bool implementsShouldResize = false;
    bool implementsShouldDelete = false;

    // Keyed by pointer only, never dereferenced; frames is what frameForObject answers and what
    // setFrameForObject overwrites.
    std::map<const ZPObject*, QString> names;
    std::map<const ZPObject*, ZPRect> frames;
    std::map<const ZPObject*, QColor> colors;
    std::set<const ZPObject*> refused; // answers no to every should… question for these

    QStringList log;                  // every operation sent, in order
    std::map<QString, int> questions; // capability queries asked, by operation
    std::vector<ZPRect> clipRects;    // the area passed with each draw

    // Answers "?" for an object that was never named, so a log line about an unexpected object
    // still reads as text.
    QString name(const ZPObject* object) const {
        const auto found = names.find(object);
        return found != names.end() ? found->second : QStringLiteral("?");
    }

    // Logs each call before answering, so tests see how often the view asks; an object with no
    // recorded frame gets an empty ZPRect.
    ZPRect frameForObject(ZPObject* object) override {
        log << QStringLiteral("frame ") + name(object);
        const auto found = frames.find(object);
        return found != frames.end() ? found->second : ZPRect{};
    }
    // Records each clip rect in order beside the "draw" log line, then paints the object's stored
    // frame in its stored colour, so a grabbed image shows where the view believes each object is.
    void drawObjectClipRect(ZPObject* object, const ZPRect& clipRect, QPainter& painter) override {
        log << QStringLiteral("draw ") + name(object);
        clipRects.push_back(clipRect);
        const ZPRect f = frames[object];
        painter.fillRect(QRectF(f.x, f.y, f.width, f.height), colors[object]);
    }
    bool respondsToFrameForObject() const override { return implementsFrame; }
    bool respondsToSetFrameForObject() const override {
        // The counter is changed through const_cast because the query methods are const in the
        // delegate interface.
        ++const_cast<ZPScriptedLayoutDelegate*>(this)->questions["setFrame"];
        return implementsSetFrame;
    }
    // Stores the frame, so the next frameForObject answers the new value and a later drag
    // continues from it.
    void setFrameForObject(const ZPRect& frame, ZPObject* object) override {
        log << QStringLiteral("setFrame %1 %2").arg(name(object), rectText(frame));
        frames[object] = frame;
    }
    bool respondsToShouldMoveObjectToNewFrame() const override {
        ++const_cast<ZPScriptedLayoutDelegate*>(this)->questions["shouldMove"];
        return implementsShouldMove;
    }
    bool shouldMoveObjectToNewFrame(ZPObject* object, const ZPRect& frame) override {
        log << QStringLiteral("shouldMove %1 %2").arg(name(object), rectText(frame));
        // Answers yes unless the object is in refused; the proposed frame is only logged, never
        // checked.
        return refused.count(object) == 0;
    }
    bool respondsToShouldResizeObjectToNewFrame() const override {
        ++const_cast<ZPScriptedLayoutDelegate*>(this)->questions["shouldResize"];
        return implementsShouldResize;
    }
    bool shouldResizeObjectToNewFrame(ZPObject* object, const ZPRect& frame) override {
        log << QStringLiteral("shouldResize %1 %2").arg(name(object), rectText(frame));
        return refused.count(object) == 0;
    }
    // Where the bracket of a Delete-key batch is written, when set.
    QStringList* bracketLog = nullptr;
    // Writes only when a test has set bracketLog, which lets it keep the bracket apart from the
    // main log or interleave it with other records.
    void layoutViewWillDeleteObjects() override {
        if (bracketLog)
            *bracketLog << QStringLiteral("will delete");
    }
    void layoutViewDidDeleteObjects() override {
        if (bracketLog)
            *bracketLog << QStringLiteral("did delete");
    }
    bool respondsToShouldDeleteObject() const override {
        ++const_cast<ZPScriptedLayoutDelegate*>(this)->questions["shouldDelete"];
        return implementsShouldDelete;
    }
    bool shouldDeleteObject(ZPObject* object) override {
        log << QStringLiteral("shouldDelete ") + name(object);
        return refused.count(object) == 0;
    }
    // When set, this delegate keeps the selection of `selectionView`: it logs each
    // selection asked for and answers with it, less the `unselectable` objects.
    ZPLayoutView* selectionView = nullptr;
    std::set<const ZPObject*> unselectable;
    bool respondsToSelectObjects() const override { return selectionView != nullptr; }
    // Logs every name asked for, including unselectable ones, then hands only the kept ones back
    // to the view. Asked for A and B with B unselectable, it logs "select A B" and the view
    // follows [A].
    void selectObjects(const std::vector<ZPObject*>& objects) override {
        QStringList asked;
        std::vector<ZPObject*> kept;
        for (ZPObject* object : objects) {
            asked << name(object);
            if (unselectable.count(object) == 0)
                kept.push_back(object);
        }
        log << QStringLiteral("select ") + asked.join(QLatin1Char(' '));
        selectionView->followSelection(kept);
    }
};

// Records each invalidated rect and still passes it to the base class, so repainting goes on as
// normal.
class RecordingView : public ZPLayoutView {
public:
    std::vector<ZPRect> invalidated;

    QStringList invalidatedText() const {
        QStringList list;
        for (const ZPRect& r : invalidated)
            list << rectText(r);
        return list;
    }

protected:
    void setNeedsDisplayInRect(const ZPRect& rect) override {
        invalidated.push_back(rect);
        ZPLayoutView::setNeedsDisplayInRect(rect);
    }
};

// A view with its delegate and named objects, which the canvas holds as their owner.
struct Canvas {
    // The delegate is declared before the view, so it is built first and destroyed after the view,
    // which keeps a pointer to it.
    ZPScriptedLayoutDelegate delegate;
    RecordingView view;
    std::map<QString, std::shared_ptr<ZPObject>> objects;

    Canvas() {
        view.setDelegate(&delegate);
        // A fixed 400 by 300 size gives the tests' pixel and rect expectations one frame to refer
        // to.
        view.resize(400, 300);
    }

    // Registers the object with the delegate and keeps the canvas's ownership of it, but does not
    // add it to the view. A repeated name replaces the object held under that name.
    ZPObject* make(const QString& name, const ZPRect& frame, const QColor& color = Qt::red) {
        auto object = std::make_shared<ZPObject>();
        delegate.names[object.get()] = name;
        delegate.frames[object.get()] = frame;
        delegate.colors[object.get()] = color;
        objects[name] = object;
        return object.get();
    }
    ZPObject* add(const QString& name, const ZPRect& frame, const QColor& color = Qt::red) {
        ZPObject* object = make(name, frame, color);
        // Hands the view the same shared pointer the canvas keeps, so both hold the object.
        view.addObject(objects[name]);
        return object;
    }
    // Uses at(), so an unknown name throws rather than inserting an empty entry.
    ZPObject* operator[](const QString& name) const { return objects.at(name).get(); }

    // Names come in the order selectedObjects returns them, joined by single spaces; the result is
    // empty when nothing is selected.
    QString selection() const {
        QStringList list;
        for (ZPObject* object : view.selectedObjects())
            list << delegate.name(object);
        return list.join(QLatin1Char(' '));
    }
    // Adds each name to the selection in turn; SkipEmptyParts makes extra spaces harmless, and an
    // empty string selects nothing.
    void select(const QString& names) {
        for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            view.selectObjectByExtendingSelection((*this)[name], true);
    }
    // Clears what the view and delegate recorded, but keeps names, frames, colours, refused and
    // bracketLog, so a test can start its checks after setup.
    void clearLogs() {
        delegate.log.clear();
        delegate.questions.clear();
        delegate.clipRects.clear();
        view.invalidated.clear();
    }
};

// Records the view's notifications as text: "will", "did", "deleted A".
class NotificationRecorder {
public:
    // Each lambda captures this, which is why copying is deleted and the destructor removes the
    // observers.
    explicit NotificationRecorder(const Canvas& canvas) : canvas_(canvas) {
        auto& center = ZPNotificationCenter::defaultCenter();
        center.addObserver(this, ZPLayoutViewSelectionIsChangingNotification, nullptr,
                           [this](const ZPNotification& n) { record("will", n); });
        center.addObserver(this, ZPLayoutViewSelectionDidChangeNotification, nullptr,
                           [this](const ZPNotification& n) { record("did", n); });
        center.addObserver(this, ZPLayoutViewDidDeleteObjectNotification, nullptr,
                           [this](const ZPNotification& n) {
                               // The object pointer is used only as a key for its name, so a
                               // deleted object is never touched.
                               notes << QStringLiteral("deleted ") +
                                            canvas_.delegate.name(
                                                static_cast<const ZPObject*>(n.object));
                           });
    }
    ~NotificationRecorder() { ZPNotificationCenter::defaultCenter().removeObserver(this); }
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    QStringList notes;
    // The selection as each selection notification saw it.
    QStringList selectionSeen;

private:
    // Writes "will" or "did", with "?" appended when the sender is not this canvas's view. It also
    // records the selection at that moment, so a test can tell whether "will" saw the old
    // selection.
    void record(const char* what, const ZPNotification& n) {
        // Selection notifications carry the view itself.
        notes << QString::fromLatin1(what) + (n.object == static_cast<const void*>(&canvas_.view)
                                                  ? QString()
                                                  : QStringLiteral("?"));
        selectionSeen << canvas_.selection();
    }
    // Held by reference, so the canvas must outlive the recorder.
    const Canvas& canvas_;
};
