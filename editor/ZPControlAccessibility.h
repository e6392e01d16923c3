// What a screen reader is told of a control on the canvas: a role after its kind, and a
// name of its kind and its text ("Button: OK").
#pragma once

#include <QAccessible>
#include <QString>

class ZPZervControl;

QAccessible::Role ZPAccessibleRoleOfControl(const ZPZervControl& control);
// The kind alone when the text is empty; a kind the game does not draw as a control of its
// own is named by its type code, as the canvas labels it.
QString ZPAccessibleNameOfControl(const ZPZervControl& control);
