// The steps of a dialog document's history. Each is a value swap: it holds the values
// before and after (or the controls with their list positions) and applies one or the
// other through its edit target; the first redo does the edit.
#pragma once

#include "ZPDialogEditTarget.h"

#include <QString>
#include <QUndoCommand>

#include <chrono>
#include <cstdint>
#include <unordered_map>

class ZPChangeControlsCommand : public QUndoCommand {
public:
    // `verb` names the step: "Move" gives "Move Control" / "Move 3 Controls"; a verb with
    // an object of its own ("Change Text") is used as it stands.
    ZPChangeControlsCommand(ZPDialogEditTarget& layer, std::vector<ZPControlChange> before,
                            std::vector<ZPControlChange> after, const QString& verb,
                            ZPEditMerge merge, uint64_t key);

    void redo() override;
    void undo() override;
    int id() const override { return merge_ == ZPEditMerge::None ? -1 : int(merge_); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void updateText();

    ZPDialogEditTarget& layer_;
    std::vector<ZPControlChange> before_;
    std::vector<ZPControlChange> after_;
    std::unordered_map<const ZPZervControl*, size_t> index_;
    QString verb_;
    ZPEditMerge merge_;
    uint64_t key_;
};

// Controls moved together by whole units: one offset for all of them, however many events
// of a drag merge into it. Named like ZPChangeControlsCommand; merges as it does, and
// only with a move of the same controls.
class ZPMoveControlsCommand : public QUndoCommand {
public:
    ZPMoveControlsCommand(ZPDialogEditTarget& layer, std::vector<ZPZervControlRef> controls,
                          int32_t dx, int32_t dy, const QString& verb, ZPEditMerge merge,
                          uint64_t key);

    void redo() override;
    void undo() override;
    int id() const override { return merge_ == ZPEditMerge::None ? -1 : int(merge_); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    ZPDialogEditTarget& layer_;
    std::vector<ZPZervControlRef> controls_;
    int32_t dx_;
    int32_t dy_;
    QString verb_;
    ZPEditMerge merge_;
    uint64_t key_;
};

class ZPChangeDialogCommand : public QUndoCommand {
public:
    ZPChangeDialogCommand(ZPDialogEditTarget& layer, const ZPTagHeader& header,
                          const ZPDialogRecord& dialog, const QString& name, ZPEditMerge merge,
                          uint64_t key);

    void redo() override;
    void undo() override;
    int id() const override { return merge_ == ZPEditMerge::None ? -1 : int(merge_); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    ZPDialogEditTarget& layer_;
    ZPTagHeader headerBefore_, headerAfter_;
    ZPDialogRecord dialogBefore_, dialogAfter_;
    ZPEditMerge merge_;
    uint64_t key_;
    std::chrono::steady_clock::time_point last_;
};

// Inserts controls at their positions or removes them from there; undo does the other.
// Named like ZPChangeControlsCommand.
// Moves controls to other places in the control list (the file's, drawing and tab
// order), keeping every control.
class ZPReorderControlsCommand : public QUndoCommand {
public:
    ZPReorderControlsCommand(ZPDialogEditTarget& layer, ZPPlacedControls from, ZPPlacedControls to,
                             const QString& name);

    void redo() override;
    void undo() override;

private:
    ZPDialogEditTarget& layer_;
    ZPPlacedControls from_;
    ZPPlacedControls to_;
};

class ZPListControlsCommand : public QUndoCommand {
public:
    ZPListControlsCommand(ZPDialogEditTarget& layer, ZPPlacedControls controls, bool inserting,
                          const QString& name);

    void redo() override;
    void undo() override;

private:
    void apply(bool insert);

    ZPDialogEditTarget& layer_;
    ZPPlacedControls controls_;
    bool inserting_;
};
