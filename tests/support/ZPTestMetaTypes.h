// The metatypes of the test tables. Declared once, ahead of any use: a metatype
// declared after its first use in a test table fails to compile in optimised builds.
#pragma once

#include "ZPGeometry.h"

#include <QMetaType>

Q_DECLARE_METATYPE(ZPRect)
Q_DECLARE_METATYPE(ZPPoint)

// The file's edges, for suites that link the dialog library.
#if __has_include("ZPBounds.h")
#include "ZPBounds.h"
Q_DECLARE_METATYPE(ZPBounds)
#endif
