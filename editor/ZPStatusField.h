// A status bar field whose text changes with every click and pointer move (the pointer's
// place, the selection's frame). It keeps the width of the widest text it has shown: a new
// text then repaints the field alone, where a label that fits each text would lay out the
// status bar and its window again, and the fields beside it stand still.
#pragma once

#include <QLabel>

class ZPStatusField : public QLabel {
    Q_OBJECT
public:
    explicit ZPStatusField(QWidget* parent = nullptr);

    // Shows `text`, widening the field when it needs more room than any text before.
    void showText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Fits the field to its text again, forgetting wider texts shown before.
    void refit();
};
