#pragma once

// Measures texts in the main window's question box as the idiom drill sets it up, so a
// meaning can be checked to show whole without scrolling.

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QLineEdit;

namespace fudemaru {

class WindowSet;

class IdiomQuestionBox {
public:
    // Creates the program's windows over an empty scratch folder and chooses the idiom
    // list in the question-settings dialog, which sets the box's font. Needs a running
    // QApplication with the Japanese faces bound.
    IdiomQuestionBox();
    ~IdiomQuestionBox();

    // Pixels the box has for its text: inside its frame and its fixed inner margins.
    int textRoom() const;
    // Pixels the text takes in the box's font.
    int textWidth(const QString &text) const;
    bool fitsWhole(const QString &text) const { return textWidth(text) <= textRoom(); }

private:
    // The main window's question box, found by its name in the window's layout.
    const QLineEdit *questionBox() const;

    QTemporaryDir scratch_;
    std::unique_ptr<WindowSet> windows_;
};

} // namespace fudemaru
