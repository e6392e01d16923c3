// Tool buttons that wrap: rows of buttons as wide as the widget, a group of buttons kept
// on one row where it fits. In a tool bar it keeps every command in sight however narrow
// the window, where a tool bar alone would hide the last ones behind its overflow button.
#pragma once

#include <QToolBar>
#include <QWidget>

#include <vector>

class QAction;
class QToolButton;

class ZPToolFlow : public QWidget {
    Q_OBJECT
public:
    explicit ZPToolFlow(QWidget* parent = nullptr);

    // A button for `action`, after the others.
    QToolButton* addAction(QAction* action);
    // The next button starts a group, set a little apart.
    void startGroup();
    void setIconSize(const QSize& size);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // One row; as tall as the rows at the present width once laid out.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the buttons in rows at most `width` wide when `place`; the height they take.
    int flow(int width, bool place) const;
    int oneRowWidth() const;

    std::vector<std::vector<QToolButton*>> groups_;
    QSize iconSize_{16, 16};
    // The width last laid out at; none before the first layout.
    int laidWidth_ = -1;
};

// A fixed tool bar holding one ZPToolFlow: as tall as the flow's rows at the bar's width.
class ZPFlowToolBar : public QToolBar {
    Q_OBJECT
public:
    ZPFlowToolBar(const QString& title, QWidget* parent = nullptr);
    ZPToolFlow* flow() const { return flow_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    ZPToolFlow* flow_ = nullptr;
};
