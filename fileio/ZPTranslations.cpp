/*
 * Installs translators for a locale: embedded .qm files under :/i18n are grouped by the name
 * before their last underscore, and one translator per name is tried, then Qt's own qtbase from
 * its translations path.
 */
#include "ZPTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSet>
#include <QTranslator>

namespace {

// Installs `name`_<language>.qm from `folder`, the closest match of the user's languages.
bool install(const QLocale& locale, const QString& name, const QString& folder) {
    // Parented to the application, so an installed translator lives as long as it does; one that
    // fails to load or install is deleted below.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

int ZPInstallTranslations(const QLocale& locale) {
    if (!QCoreApplication::instance() || locale.language() == QLocale::English)
        return 0;
    // One file per folder and language, <folder>_<language>.qm: the folder names.
    const QString embedded = QStringLiteral(":/i18n");
    // A set, so a name shipped in several languages is tried once.
    QSet<QString> folders;
    for (const QString& file : QDir(embedded).entryList({QStringLiteral("*.qm")}, QDir::Files))
        folders.insert(file.left(file.lastIndexOf(QLatin1Char('_'))));
    int installed = 0;
    for (const QString& folder : folders)
        installed += install(locale, folder, embedded);
    installed += install(locale, QStringLiteral("qtbase"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installed;
}
