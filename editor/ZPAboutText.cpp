#include "ZPAboutText.h"

#include <QApplication>

QString ZPAboutText() {
    // qVersion() is the Qt loaded at run time, which may be newer than the one built with.
    return QApplication::translate(
               "ZPAboutText",
               "<h3>Zerv Dialog Editor %1</h3>"
               "<p>Opens the dialog tag files ('zerv' and 'zrv2') of the game, shows their "
               "controls on a canvas, and saves them back byte for byte where nothing changed.</p>"
               "<p>Free software under the MIT License.</p>"
               "<p>Uses Qt %2.</p>")
        .arg(QApplication::applicationVersion().toHtmlEscaped(),
             QString::fromLatin1(qVersion()).toHtmlEscaped());
}
