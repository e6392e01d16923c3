// Tool bar icons of the Arrange commands, drawn here so that they need no image files
// and stay sharp at every size.
#pragma once

#include "ZPArrange.h"

#include <QIcon>

QIcon ZPArrangementIcon(ZPArrangement arrangement);
