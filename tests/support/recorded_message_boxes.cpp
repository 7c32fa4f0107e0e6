#include "tests/support/recorded_message_boxes.h"

namespace fudemaru::test {

RecordedMessageBoxes::RecordedMessageBoxes() { setMessageBoxes(this); }

RecordedMessageBoxes::~RecordedMessageBoxes() { setMessageBoxes(nullptr); }

void RecordedMessageBoxes::show(MessageKind kind, const QString &text)
{
    record({kind, text, {}});
}

bool RecordedMessageBoxes::ask(const QString &text, const QString &proceed, const QString &back)
{
    record({MessageKind::Question, text, {proceed, back}});
    return this->proceed;
}

void RecordedMessageBoxes::record(Box box)
{
    boxes_.push_back(box);
    if (whileOpen)
        whileOpen(box); // a copy: a box opened meanwhile may move the list
}

std::vector<QString> RecordedMessageBoxes::texts() const
{
    std::vector<QString> result;
    for (const Box &box : boxes_)
        result.push_back(box.text);
    return result;
}

} // namespace fudemaru::test
