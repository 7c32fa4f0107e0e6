#pragma once

#include <QString>

namespace fudemaru {

enum class MessageKind {
    Plain,    // a check of the user's input: no icon
    Error,    // the exception display: error icon
    Question, // a question with two choices: no icon
};

// Where the program's modal message boxes go. Every box has the title "Fudemaru" and plain
// text, and returns once it is closed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with one OK button.
    virtual void show(MessageKind kind, const QString &text) = 0;
    // A question with a button for each choice, the second the safe one: true when the
    // learner takes `proceed`; false for `back`, which Enter, Esc and the close box choose.
    virtual bool ask(const QString &text, const QString &proceed, const QString &back) = 0;
};

// The boxes in force: real modal boxes unless another sink has been installed.
MessageBoxes &messageBoxes();

// Installs a sink for every later box; nullptr restores the real boxes.
void setMessageBoxes(MessageBoxes *sink);

inline void showMessage(const QString &text) { messageBoxes().show(MessageKind::Plain, text); }
inline void showErrorMessage(const QString &text) { messageBoxes().show(MessageKind::Error, text); }
inline bool askQuestion(const QString &text, const QString &proceed, const QString &back)
{
    return messageBoxes().ask(text, proceed, back);
}

} // namespace fudemaru
