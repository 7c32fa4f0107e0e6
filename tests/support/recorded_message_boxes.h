#pragma once

#include "platform/message_boxes.h"

#include <QString>

#include <functional>
#include <vector>

namespace fudemaru::test {

// Captures every message box instead of showing it, for as long as it lives.
class RecordedMessageBoxes : public MessageBoxes {
public:
    struct Box {
        MessageKind kind;
        QString text;
    };

    RecordedMessageBoxes();
    ~RecordedMessageBoxes() override;

    void show(MessageKind kind, const QString &text) override;

    const std::vector<Box> &boxes() const { return boxes_; }
    std::vector<QString> texts() const;
    void clear() { boxes_.clear(); }

    // Runs inside every later box, while it is "open" (to act as the user meanwhile).
    std::function<void(const Box &)> whileOpen;

private:
    std::vector<Box> boxes_;
};

} // namespace fudemaru::test
