// The Qt application zervtag runs under, made once at start: a plain core application
// for the commands that only read and write, one with widgets, offscreen, for the one
// that draws (the style draws the controls). It carries the user's language.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

class ZervtagApplication {
public:
    explicit ZervtagApplication(bool drawsPictures);
    ~ZervtagApplication();
    ZervtagApplication(const ZervtagApplication&) = delete;
    ZervtagApplication& operator=(const ZervtagApplication&) = delete;

private:
    // Declared first: the runtime folder outlives the application that uses it.
    std::unique_ptr<QTemporaryDir> runtime_;
    std::unique_ptr<QCoreApplication> application_;
};
