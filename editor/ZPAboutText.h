// What Help ▸ About says: the version, the licence and the Qt the editor runs on.
#pragma once

#include <QString>

QString ZPAboutText();
