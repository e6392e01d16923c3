// The translations: every text of the sources is in each language's files and
// translated there, with the same placeholders; the user's language is loaded.
#include "ZPTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts file; key() joins context and source with a newline, so the same source
// text in two contexts stays two keys, and section('\n', …) splits a key back apart.
struct Entry {
    QString context;
    QString source;
    QString type; // "", "unfinished", "vanished", "obsolete"
    QStringList translations;
    QString key() const { return context + QLatin1Char('\n') + source; }
};

// Returns an empty list when the file cannot be opened. The context comes from the last <name>
// element read, and each <message> start resets the entry to that context. A translation ends as
// its numerus forms if it has any, or else as one string of its gathered text, which may be empty.
QList<Entry> readEntries(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    QString text; // of a <translation> without plural forms
    bool inTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                entry = Entry{context, {}, {}, {}};
            } else if (name == u"source") {
                entry.source = xml.readElementText();
            } else if (name == u"translation") {
                // A translation with no type attribute gives an empty type, which counts as
                // finished.
                entry.type = xml.attributes().value(QStringLiteral("type")).toString();
                inTranslation = true;
                text.clear();
            } else if (name == u"numerusform") {
                entry.translations.append(xml.readElementText());
            }
        } else if (xml.isCharacters() && inTranslation) {
            // Text of one translation can arrive in several character events, so they are
            // concatenated rather than replaced.
            text += xml.text();
        } else if (xml.isEndElement()) {
            if (xml.name() == u"translation") {
                inTranslation = false;
                // Characters gathered around numerus forms are dropped here, because the plural
                // forms already filled the list.
                if (entry.translations.isEmpty())
                    entry.translations.append(text);
            } else if (xml.name() == u"message") {
                entries.append(entry);
            }
        }
    }
    return entries;
}

QSet<QString> placeholders(const QString& text) {
    // Matches %1 to %99, %n and %L1. For example, "%1 of %n files" gives {"%1", "%n"}. As a set,
    // it ignores order and repeats, so "%1 %1" matches "%1".
    static const QRegularExpression pattern(QStringLiteral("%(?:[1-9][0-9]?|n|L1)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
        found.insert(m.captured());
    return found;
}

QString sourceRoot() {
    return QStringLiteral(ZP_SOURCE_DIR);
}

} // namespace

class tst_ZPTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void installsTheUsersLanguage();
};

// One row per .ts file in the source translations folder; the test fails outright when there are
// none.
void tst_ZPTranslations::everyTextTranslated_data() {
    QTest::addColumn<QString>("file");
    const QDir folder(sourceRoot() + QStringLiteral("/translations"));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void tst_ZPTranslations::everyTextTranslated() {
    QFETCH(QString, file);
    // The inputs the build's update target reads for this folder.
    const QString base = QFileInfo(file).completeBaseName();
    // For "app_de.ts" the base is "app_de" and the list is "app.lst". With no underscore,
    // lastIndexOf gives -1 and left(-1) keeps the whole base.
    const QString inputs = QStringLiteral(ZP_BINARY_DIR "/translations/") +
                           base.left(base.lastIndexOf('_')) + QStringLiteral(".lst");
    QVERIFY2(QFileInfo::exists(inputs), qPrintable(inputs));

    // What the sources hold now, merged into a copy of the committed file.
    QTemporaryDir scratch;
    const QString merged = scratch.filePath(QFileInfo(file).fileName());
    // lupdate merges into the copy so the committed file is left untouched; -no-obsolete drops the
    // texts the sources no longer hold, and '@' makes lupdate read its inputs from the list file.
    // The wait allows two minutes.
    QVERIFY(QFile::copy(file, merged));
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZP_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QLatin1Char('@') + inputs,
                   QStringLiteral("-ts"), merged});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    // The committed file itself: each entry once, finished, with the source's placeholders.
    QStringList faults;
    QSet<QString> committed;
    // Faults are listed in order: a repeated key, then any type, then an empty translation or
    // plural form, then the placeholders. Only the first form is compared with the source's
    // placeholders.
    for (const Entry& entry : readEntries(file)) {
        const QString where = entry.context + QStringLiteral(": \"") + entry.source + '"';
        if (committed.contains(entry.key()))
            faults << QStringLiteral("twice: ") + where;
        committed.insert(entry.key());
        if (!entry.type.isEmpty())
            faults << entry.type + QStringLiteral(": ") + where;
        else if (entry.translations.isEmpty() ||
                 std::any_of(entry.translations.begin(), entry.translations.end(),
                             [](const QString& t) { return t.isEmpty(); }))
            faults << QStringLiteral("empty: ") + where;
        else if (placeholders(entry.translations.first()) != placeholders(entry.source))
            faults << QStringLiteral("placeholders differ: ") + where;
    }
    // And the same texts as the sources.
    QSet<QString> current;
    for (const Entry& entry : readEntries(merged)) {
        current.insert(entry.key());
        // A key present in the merged copy but absent from the committed file is a text the
        // sources added.
        if (!committed.contains(entry.key()))
            faults << QStringLiteral("not in the file: ") + entry.context + QStringLiteral(": \"") +
                          entry.source + '"';
    }
    for (const QString& key : committed) {
        if (!current.contains(key))
            faults << QStringLiteral("no longer in the sources: ") + key.section('\n', 0, 0) +
                          QStringLiteral(": \"") + key.section('\n', 1) + '"';
    }
    // Sorting keeps the failure message the same from run to run.
    faults.sort();
    QVERIFY2(
        faults.isEmpty(),
        qPrintable(faults.join('\n') +
                   QStringLiteral("\n(build the update_translations target, then translate)")));
}

void tst_ZPTranslations::installsTheUsersLanguage() {
    // US English installs nothing, so the count returned is zero.
    QCOMPARE(ZPInstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)), 0);
    // At least this folder's own translation is embedded.
    QVERIFY(ZPInstallTranslations(QLocale(QLocale::German, QLocale::Germany)) >= 1);
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(tst_ZPTranslations)
#include "tst_ZPTranslations.moc"
