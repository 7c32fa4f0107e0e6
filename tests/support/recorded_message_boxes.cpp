#include "tests/support/recorded_message_boxes.h"

namespace fudemaru::test {

RecordedMessageBoxes::RecordedMessageBoxes() { setMessageBoxes(this); }

RecordedMessageBoxes::~RecordedMessageBoxes() { setMessageBoxes(nullptr); }

void RecordedMessageBoxes::show(MessageKind kind, const QString &text)
{
    boxes_.push_back({kind, text});
    if (whileOpen) {
        const Box open = boxes_.back(); // a box opened meanwhile may move the list
        whileOpen(open);
    }
}

std::vector<QString> RecordedMessageBoxes::texts() const
{
    std::vector<QString> result;
    for (const Box &box : boxes_)
        result.push_back(box.text);
    return result;
}

} // namespace fudemaru::test
