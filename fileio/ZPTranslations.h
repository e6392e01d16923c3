// The user's language for both programs: the translations each linked folder embeds
// under :/i18n, and Qt's own (its dialogs, its command-line parser).
#pragma once

#include <QLocale>

// Installs the translators that match `locale` on the running QCoreApplication;
// English needs none. Returns how many were installed.
int ZPInstallTranslations(const QLocale& locale = QLocale());
