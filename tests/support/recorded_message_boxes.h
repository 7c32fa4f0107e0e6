#pragma once

#include "platform_ui/message_boxes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace fudemaru::test {

// Captures every message box instead of showing it, for as long as it lives.
class RecordedMessageBoxes : public MessageBoxes {
public:
    struct Box {
        MessageKind kind;
        QString text;
        QStringList choices; // a question's two, the safe one second; empty for the others
    };

    RecordedMessageBoxes();
    ~RecordedMessageBoxes() override;

    void show(MessageKind kind, const QString &text) override;
    // Records the question as a box and gives the answer in force.
    bool ask(const QString &text, const QString &proceed, const QString &back) override;

    const std::vector<Box> &boxes() const { return boxes_; }
    std::vector<QString> texts() const;
    void clear() { boxes_.clear(); }

    // The answer to every later question: true takes its first choice.
    bool proceed = false;

    // Runs inside every later box, while it is "open" (to act as the user meanwhile).
    std::function<void(const Box &)> whileOpen;

private:
    void record(Box box);

    std::vector<Box> boxes_;
};

} // namespace fudemaru::test
