// The Problems list: what a game would show wrongly in the document being worked in
// (ZPCurrentDocument), checked again after each change of it. Activating a row selects
// its control and scrolls the canvas to it. A tool window of its own, or the content of
// the single window's Problems dock (ZPWorkspace moves it).
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QModelIndex;
class QTimer;
class QTreeView;
class ZPDialogEditLayer;
class ZPProblemsListModel;

class ZPProblemsList : public QWidget {
    Q_OBJECT
public:
    explicit ZPProblemsList(QWidget* parent = nullptr);
    ~ZPProblemsList() override;

    // The document whose problems are shown; null for none.
    ZPDialogEditLayer* editLayer() const;
    QTreeView* view() const { return view_; }
    ZPProblemsListModel* model() const { return model_; }
    // Selects the control of a row and scrolls its canvas to it.
    void goToProblem(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow(ZPDialogEditLayer* layer);
    // Several changes in a row are checked once, and a hidden list checks when shown.
    void scheduleCheck();
    void check();

    QPointer<ZPDialogEditLayer> layer_;
    QLabel* summary_ = nullptr;
    QTreeView* view_ = nullptr;
    ZPProblemsListModel* model_ = nullptr;
    QTimer* pending_ = nullptr;
    bool stale_ = true;
};
