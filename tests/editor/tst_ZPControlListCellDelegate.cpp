// The control list draws its plain cells itself, from texts laid out once: a list drawn
// that way looks exactly as the style draws it, whatever the palette, the selection, the
// column's width or the text.
#include "ZPControlListCellDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

QPalette darkPalette() {
    QPalette palette(QColor(53, 53, 53));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Text, QColor(220, 220, 220));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, QColor(250, 250, 250));
    // A window not active shows its own colours: drawing with the active ones shows.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(90, 90, 110));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(200, 200, 120));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(180, 210, 180));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    return palette;
}

// Three columns as the control list has them, rows of short and long texts.
struct ListOfRows {
    QStandardItemModel model{0, 3};
    QTreeView view;

    ListOfRows(const QPalette& palette, int textWidth, QAbstractItemDelegate* delegate) {
        const QStringList texts = {QStringLiteral("OK"), QString(),
                                   QStringLiteral("A rather long text that does not fit ") +
                                       QString(40, QLatin1Char('w')),
                                   QStringLiteral("Mixed \u05E9\u05DC\u05D5\u05DD text")};
        for (int row = 0; row < 6; ++row) {
            model.appendRow(
                {new QStandardItem(QStringLiteral("Control ID: %1").arg(row * 997 - 20)),
                 new QStandardItem(QStringLiteral("'btn '")),
                 new QStandardItem(texts[row % texts.size()])});
        }
        view.setPalette(palette);
        view.setModel(&model);
        view.setRootIsDecorated(false);
        view.setUniformRowHeights(true);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setColumnWidth(0, 90);
        view.setColumnWidth(1, 12);
        view.setColumnWidth(2, textWidth);
        view.header()->setStretchLastSection(false);
        view.resize(90 + 12 + textWidth + 40, 180);
        if (delegate)
            view.setItemDelegate(delegate);
        for (const int row : {1, 2})
            view.selectionModel()->select(model.index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QImage image() { return view.viewport()->grab().toImage(); }
};

} // namespace

class tst_ZPControlListCellDelegate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The test compares with how Qt's own style draws a cell.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void cellsLookAsTheStyleDrawsThem_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("light") << QApplication::style()->standardPalette() << 200 << true;
        QTest::newRow("dark") << darkPalette() << 200 << true;
        QTest::newRow("dark, disabled") << darkPalette() << 200 << false;
        QTest::newRow("narrow text column") << darkPalette() << 37 << true;
        QTest::newRow("text column narrower than its margins") << darkPalette() << 3 << true;
        QTest::newRow("wide text column") << darkPalette() << 900 << true;
    }
    void cellsLookAsTheStyleDrawsThem() {
        QFETCH(QPalette, palette);
        QFETCH(int, textWidth);
        QFETCH(bool, enabled);
        ListOfRows byStyle(palette, textWidth, nullptr);
        auto* delegate = new ZPControlListCellDelegate;
        ListOfRows byList(palette, textWidth, delegate);
        delegate->setParent(&byList.view);
        byStyle.view.setEnabled(enabled);
        byList.view.setEnabled(enabled);
        const QImage expected = byStyle.image();
        QCOMPARE(byList.image(), expected);
        // Drawn here, not handed to the style, and the same again from the kept texts.
        QVERIFY(delegate->keptTextCount() > 0);
        QCOMPARE(byList.image(), expected);
    }

    // A text laid out for one font is not shown in another.
    void aNewFontLaysTheTextsOutAgain() {
        ListOfRows byStyle(darkPalette(), 200, nullptr);
        auto* delegate = new ZPControlListCellDelegate;
        ListOfRows byList(darkPalette(), 200, delegate);
        delegate->setParent(&byList.view);
        byList.image();
        QFont larger = byList.view.font();
        larger.setPointSizeF(larger.pointSizeF() * 1.7);
        byList.view.setFont(larger);
        byStyle.view.setFont(larger);
        QCOMPARE(byList.image(), byStyle.image());
    }
};

QTEST_MAIN(tst_ZPControlListCellDelegate)
#include "tst_ZPControlListCellDelegate.moc"
