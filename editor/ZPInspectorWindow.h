// The shared inspector's window among the document windows: where it opens, and the
// keyboard's way into it and back out to the canvas.
#pragma once

#include <QByteArray>

class QWidget;

// Moves the inspector's `panel` beside the first open document's windows, clear of its
// canvas where the screen has room; to the top right of the screen without a document.
// From then on it moves again as it changes size, until the user moves it, and is raised
// above a document window the user turns to.
// With a `remembered` geometry (QWidget::saveGeometry) the panel goes there instead, kept
// on the screen, and stays where the user put it.
void ZPPlaceInspectorBesideDocuments(QWidget& panel, const QByteArray& remembered = {});

// Activates the contents window of the document being worked in (ZPCurrentDocument) and
// puts the keyboard focus on its canvas; nothing without one.
void ZPFocusCanvasOfCurrentDocument();
