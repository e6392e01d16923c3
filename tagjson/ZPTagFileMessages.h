// The words around the reader's and writer's errors, in the user's language: the file
// layer below reports a code and values only.
#pragma once

#include "ZPTagFileError.h"

#include <QString>

// Why a file cannot be read or written, naming the place: "the file ends inside control
// record 3 of 5 (offset 124)". Empty for no error.
QString ZPTagFileErrorText(const ZPTagFileError& error);
