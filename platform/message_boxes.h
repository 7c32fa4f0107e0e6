#pragma once

#include <QString>

namespace fudemaru {

enum class MessageKind {
    Plain, // a check of the user's input: no icon
    Error, // the exception display: error icon
};

// Where the program's modal message boxes go. Every box has the title "Fudemaru", one OK
// button and plain text; the box returns once it is closed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(MessageKind kind, const QString &text) = 0;
};

// The boxes in force: real modal boxes unless another sink has been installed.
MessageBoxes &messageBoxes();

// Installs a sink for every later box; nullptr restores the real boxes.
void setMessageBoxes(MessageBoxes *sink);

inline void showMessage(const QString &text) { messageBoxes().show(MessageKind::Plain, text); }
inline void showErrorMessage(const QString &text) { messageBoxes().show(MessageKind::Error, text); }

} // namespace fudemaru
