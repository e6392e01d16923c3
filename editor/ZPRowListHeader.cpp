/*
 * Replaces a list's header with one that reports no region to repaint for a selection unless it
 * highlights sections; otherwise it behaves as Qt's header does. install copies the old header's
 * flags onto the new one before swapping it in.
 */
#include "ZPRowListHeader.h"

#include <QTreeView>

ZPRowListHeader::ZPRowListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QRegion ZPRowListHeader::visualRegionForSelection(const QItemSelection& selection) const {
    // An empty region means a selection change repaints nothing in the header.
    return highlightSections() ? QHeaderView::visualRegionForSelection(selection) : QRegion();
}

void ZPRowListHeader::install(QTreeView* list) {
    // Only the flags below are copied: section sizes and resize modes are not carried over.
    const QHeaderView* own = list->header();
    auto* header = new ZPRowListHeader(list);
    header->setSectionsMovable(own->sectionsMovable());
    header->setFirstSectionMovable(own->isFirstSectionMovable());
    header->setStretchLastSection(own->stretchLastSection());
    header->setDefaultAlignment(own->defaultAlignment());
    header->setHighlightSections(own->highlightSections());
    header->setSectionsClickable(own->sectionsClickable());
    header->setSortIndicatorShown(own->isSortIndicatorShown());
    list->setHeader(header);
}
