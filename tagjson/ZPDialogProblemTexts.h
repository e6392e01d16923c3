// The check's problems in words, for the editor's Problems list and zervtag check --lint.
// The control is named as zervtag diff names one, a field path that stays as it is; what
// is wrong is said in the user's language.
#pragma once

#include "ZPDialogProblems.h"

#include <QString>

// Which control: "controls[3] (item_id 7)", or "dialog".
QString ZPDialogProblemSubject(const ZPDialogProblem& problem);
// What is wrong, in a few words: "lies partly outside the dialog (past its right edge)".
// Written when asked for: a list shows only some of many problems.
QString ZPDialogProblemMessage(const ZPDialogProblem& problem);
// "controls[3] (item_id 7): lies partly outside the dialog (past its right edge)".
QString ZPDialogProblemText(const ZPDialogProblem& problem);
