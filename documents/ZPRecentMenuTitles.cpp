/*
 * Builds one menu title per path, in the paths' order. Each title is the file's name, and where
 * two or more paths share a name, each of them gets a dash and the shortest trailing part of its
 * folder that differs among them. Ampersands are doubled last.
 */
#include "ZPRecentMenuTitles.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The last `count` parts of a folder path ("/a/b/c", 2 → "b/c"); all of it past its length.
QString folderTail(const QStringList& parts, qsizetype count) {
    // A count larger than the list clamps the start to 0, so the whole folder is joined back.
    return parts.mid(std::max<qsizetype>(0, parts.size() - count)).join(QLatin1Char('/'));
}

} // namespace

QStringList ZPRecentMenuTitles(const QStringList& paths) {
    QHash<QString, QList<qsizetype>> byName;
    for (qsizetype i = 0; i < paths.size(); ++i)
        byName[QFileInfo(paths[i]).fileName()].append(i);

    QStringList titles;
    for (const QString& path : paths)
        titles << QFileInfo(path).fileName();
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        const QList<qsizetype>& same = it.value();
        if (same.size() < 2)
            continue;
        // The fewest trailing folder parts that give every file of this name its own.
        QList<QStringList> folders;
        qsizetype longest = 0;
        for (const qsizetype i : same) {
            folders << QFileInfo(paths[i]).path().split(QLatin1Char('/'));
            longest = std::max(longest, folders.last().size());
        }
        // Count rises from 1 until every tail differs. For example, folders "/x/a" and "/y/a" both
        // end in "a" at 1 and differ at 2, giving "x/a" and "y/a". If tails still clash, the loop
        // stops at the longest folder's part count.
        qsizetype count = 1;
        for (; count < longest; ++count) {
            QSet<QString> seen;
            for (const QStringList& parts : folders)
                seen.insert(folderTail(parts, count));
            if (seen.size() == same.size())
                break;
        }
        for (qsizetype k = 0; k < same.size(); ++k) {
            QString folder = folderTail(folders[k], count);
            // An empty tail comes from a root folder, which splits into empty parts, and is shown
            // as "/".
            if (folder.isEmpty())
                folder = QStringLiteral("/");
            titles[same[k]] += QStringLiteral(" — ") + folder;
        }
    }
    // Doubling happens after the suffixes are added, so ampersands in folder names are doubled
    // too.
    for (QString& title : titles)
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return titles;
}
