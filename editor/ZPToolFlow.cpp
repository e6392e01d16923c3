/*
 * Lays tool buttons out by hand in rows: addAction makes an auto-raised, icon-only button at the
 * end of the last group, and startGroup opens a new group. flow walks the groups from left to
 * right, moving a whole group to the next row when it does not fit, and wrapping inside a group
 * only when the group is wider than a row. heightForWidth runs flow without moving anything.
 * resizeEvent runs it for real and records the width in laidWidth_, from which both size hints
 * take their height. ZPFlowToolBar adds to the flow's height whatever the bar puts around it.
 */
#include "ZPToolFlow.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kSpacing = 2;
// The extra space before a group.
constexpr int kGroupGap = 8;

} // namespace

ZPToolFlow::ZPToolFlow(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // groups_ always holds at least one group, so back() in addAction and startGroup is valid.
    groups_.emplace_back();
}

QToolButton* ZPToolFlow::addAction(QAction* action) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(iconSize_);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::NoFocus);
    groups_.back().push_back(button);
    // The old layout width no longer holds, so the hints measure a single row until the next
    // resize.
    laidWidth_ = -1;
    updateGeometry();
    return button;
}

void ZPToolFlow::startGroup() {
    // An empty last group is reused, so repeated calls add no empty groups.
    if (!groups_.back().empty())
        groups_.emplace_back();
}

void ZPToolFlow::setIconSize(const QSize& size) {
    iconSize_ = size;
    for (const auto& group : groups_)
        for (QToolButton* button : group)
            button->setIconSize(size);
    updateGeometry();
}

int ZPToolFlow::flow(int width, bool place) const {
    int x = 0, y = 0, rowHeight = 0;
    const auto newRow = [&] {
        y += rowHeight + kSpacing;
        x = 0;
        rowHeight = 0;
    };
    for (const auto& group : groups_) {
        int groupWidth = 0;
        for (const QToolButton* button : group)
            groupWidth += button->sizeHint().width() + kSpacing;
        const int gap = x > 0 ? kGroupGap : 0;
        // A group starts a row when it would not fit whole on this one.
        if (x > 0 && x + gap + groupWidth - kSpacing > width)
            newRow();
        else
            x += gap;
        for (QToolButton* button : group) {
            const QSize hint = button->sizeHint();
            // Narrower than the group: the group itself wraps.
            if (x > 0 && x + hint.width() > width)
                newRow();
            if (place)
                button->setGeometry(QRect(QPoint(x, y), hint));
            x += hint.width() + kSpacing;
            rowHeight = std::max(rowHeight, hint.height());
        }
    }
    // The height of every row; 0 when there are no buttons.
    return y + rowHeight;
}

int ZPToolFlow::oneRowWidth() const {
    int width = 0;
    for (const auto& group : groups_) {
        if (group.empty())
            continue;
        // The group gap goes only between non-empty groups, as flow adds it.
        width += width > 0 ? kGroupGap : 0;
        for (const QToolButton* button : group)
            width += button->sizeHint().width() + kSpacing;
        width -= kSpacing;
    }
    return width;
}

int ZPToolFlow::heightForWidth(int width) const {
    // Clamped, so a zero or negative width still lays out, one button per row.
    return flow(std::max(width, 1), false);
}

QSize ZPToolFlow::sizeHint() const {
    const int width = oneRowWidth();
    // The width asks the layout for a single row, while the height follows the width the buttons
    // were last laid out at.
    return QSize(width, heightForWidth(laidWidth_ > 0 ? laidWidth_ : width));
}

QSize ZPToolFlow::minimumSizeHint() const {
    // One button wide: the window never gets wider because of the buttons.
    int widest = 0;
    for (const auto& group : groups_)
        for (const QToolButton* button : group)
            widest = std::max(widest, button->sizeHint().width());
    return QSize(widest, heightForWidth(laidWidth_ > 0 ? laidWidth_ : oneRowWidth()));
}

void ZPToolFlow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The height before the new width takes effect, compared below so that an unchanged height
    // asks for no new layout.
    const int before = heightForWidth(laidWidth_ > 0 ? laidWidth_ : oneRowWidth());
    laidWidth_ = width();
    flow(width(), true);
    // More or fewer rows: the tool bar around takes the new height.
    if (heightForWidth(laidWidth_) != before)
        updateGeometry();
}

ZPFlowToolBar::ZPFlowToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {
    flow_ = new ZPToolFlow(this);
    addWidget(flow_);
}

int ZPFlowToolBar::heightForWidth(int width) const {
    // What the bar adds around the flow, as its size hint shows it.
    const QSize flowHint = flow_->sizeHint();
    const QSize barHint = sizeHint();
    const int aroundWidth = std::max(0, barHint.width() - flowHint.width());
    const int aroundHeight = std::max(0, barHint.height() - flowHint.height());
    // A bar hint of 200×30 around a flow hint of 180×22 leaves 20×8, so a bar 120 wide is the
    // flow's height at 100 plus 8.
    return flow_->heightForWidth(width - aroundWidth) + aroundHeight;
}
