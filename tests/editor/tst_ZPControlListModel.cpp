// The control list's model gives a row the part of a text it can show, decoded from the
// text's first bytes only, while the search and a row wider than that part still see
// the whole text.
#include "ZPControlListFilter.h"
#include "ZPControlListModel.h"
#include "ZPControlListTextDelegate.h"
#include "ZPDialogEditLayer.h"
#include "ZPTestDialogFile.h"
#include "ZPZervDialogDocument.h"

#include <QFontMetricsF>
#include <QTreeView>
#include <QtTest>

namespace {

constexpr qsizetype shownLength = ZPControlListModel::kShownTextLength;

// A document of one control holding `text` (UTF-8, set as the control's own text).
struct OneControl {
    ZPZervDialogDocument document;
    std::unique_ptr<ZPDialogEditLayer> layer;
    std::unique_ptr<ZPControlListModel> model;

    explicit OneControl(const std::string& text) {
        const QByteArray file = ZPMakeDialogFile(ZPBounds{0, 0, 100, 100},
                                                 {{ZPControlTypeStatic, 1, {10, 10, 30, 90}, "x"}});
        if (!document.loadDataRepresentationOfType(std::vector<uint8_t>(file.begin(), file.end()),
                                                   std::string()))
            qFatal("the test file does not load");
        document.controls().front()->setString(text);
        layer = std::make_unique<ZPDialogEditLayer>(document);
        model = std::make_unique<ZPControlListModel>(*layer);
    }
    QModelIndex textCell() const { return model->index(0, ZPControlListModel::kTextColumn); }
};

std::string repeated(const std::string& part, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

// The delegate's text for a row `width` pixels wide.
class DelegateProbe : public ZPControlListTextDelegate {
public:
    QString textOf(const QModelIndex& index, int width) const {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, width, 20);
        initStyleOption(&option, index);
        return option.text;
    }
};

} // namespace

class tst_ZPControlListModel : public QObject {
    Q_OBJECT

private slots:
    void aRowIsGivenTheStartOfItsText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("short") << QByteArray("One");
        QTest::newRow("line breaks as spaces") << QByteArray("a\r\nb\nc");
        QTest::newRow("exactly the shown length")
            << QByteArray::fromStdString(repeated("a", size_t(shownLength)));
        QTest::newRow("one more") << QByteArray::fromStdString(
            repeated("a", size_t(shownLength) + 1));
        QTest::newRow("long, one byte a character")
            << QByteArray::fromStdString(repeated("abc\n", 100000));
        QTest::newRow("long, two bytes a character")
            << QByteArray::fromStdString(repeated("\xC3\xA9", 100000));
        QTest::newRow("long, three bytes a character")
            << QByteArray::fromStdString(repeated("\xE2\x82\xAC", 100000));
        // Surrogate pairs, placed so that the shown length falls inside one.
        QTest::newRow("long, pairs of surrogates")
            << QByteArray::fromStdString("a" + repeated("\xF0\x9F\x98\x80", 100000));
        QTest::newRow("long, pairs of surrogates, even")
            << QByteArray::fromStdString(repeated("\xF0\x9F\x98\x80", 100000));
        QTest::newRow("long, broken sequences")
            << QByteArray::fromStdString(repeated("\xE2\x82 \x80\xFF", 60000));
    }
    void aRowIsGivenTheStartOfItsText() {
        QFETCH(QByteArray, text);
        OneControl one(text.toStdString());
        const QString shown = one.textCell().data().toString();
        const QString whole = one.textCell().data(ZPControlListModel::kWholeTextRole).toString();
        QString expected = QString::fromUtf8(text);
        expected.replace(QLatin1Char('\r'), QLatin1Char(' '));
        expected.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QCOMPARE(whole, expected);
        QVERIFY(shown.size() <= shownLength);
        QVERIFY(whole.startsWith(shown));
        // All of it when it fits, else all but the part of a pair.
        QVERIFY(shown.size() >= std::min(whole.size(), shownLength - 1));
    }

    // What a row shows is what the whole text elides to, in a narrow column and in one
    // wider than the part the model gives.
    void aRowElidesAsTheWholeTextDoes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("width");
        const QByteArray narrowLetters = QByteArray::fromStdString(repeated("il ", 300000));
        QTest::newRow("narrow column") << narrowLetters << 120;
        QTest::newRow("column wider than the part given") << narrowLetters << 200000;
        QTest::newRow("short text") << QByteArray("One") << 120;
    }
    void aRowElidesAsTheWholeTextDoes() {
        QFETCH(QByteArray, text);
        QFETCH(int, width);
        OneControl one(text.toStdString());
        QTreeView view;
        const DelegateProbe delegate;
        const QString whole = one.textCell().data(ZPControlListModel::kWholeTextRole).toString();
        const QString row = delegate.textOf(one.textCell(), width);
        const QFontMetricsF metrics(view.font(), &view);
        QCOMPARE(metrics.elidedText(row, Qt::ElideRight, width),
                 metrics.elidedText(whole, Qt::ElideRight, width));
    }

    void theSearchSeesTheWholeText() {
        OneControl one(repeated("a", 200000) + "needle");
        ZPControlListFilter filter(one.model.get());
        filter.setSearchText(QStringLiteral("NEEDLE"));
        QCOMPARE(filter.rowCount(), 1);
        filter.setSearchText(QStringLiteral("haystack"));
        QCOMPARE(filter.rowCount(), 0);
    }
};

QTEST_MAIN(tst_ZPControlListModel)
#include "tst_ZPControlListModel.moc"
