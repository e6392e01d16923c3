// The picture formats of `zervtag render`: which one a name or --format asks for, and
// the picture's bytes in it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The format for `output`: `requested` when given (--format), else the name's extension,
// else png. Answers false with the reason in `error` for a format that cannot be written.
// Needs a QGuiApplication (Qt's writers are plugins).
bool zervtagPictureFormat(const QString& output, const QString& requested, QByteArray& format,
                          QString& error);

// The picture in `format`; empty when it could not be made.
QByteArray zervtagEncodePicture(const QImage& image, const QByteArray& format);
