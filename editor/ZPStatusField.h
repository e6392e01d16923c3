// A status bar field whose text changes with every click and pointer move (the pointer's
// place, the selection's frame). It keeps the width of the widest text it has shown: a new
// text then repaints the field alone, where a label that fits each text would lay out the
// status bar and its window again, and the fields beside it stand still. Each text is laid
// out once, for both its width and its drawing.
#pragma once

#include <QLabel>
#include <QStaticText>

class ZPStatusField : public QLabel {
    Q_OBJECT
public:
    explicit ZPStatusField(QWidget* parent = nullptr);

    // Shows `text`, widening the field when it needs more room than any text before.
    void showText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The shown text laid out in the field's font (again after a setText or clear).
    const QStaticText& laidOut();
    // Fits the field to its text again, forgetting wider texts shown before.
    void refit();

    QStaticText laidOut_;
};
