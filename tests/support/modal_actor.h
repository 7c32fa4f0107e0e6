#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace fudemaru::test {

// Acts on the program's modal dialogs as the learner would, while it lives: each dialog
// that opens gets the next queued action, or is closed when none is queued. The captions
// of the dialogs met are kept in order.
class ModalActor {
public:
    using Action = std::function<void(QWidget *dialog)>;

    ModalActor()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { act(); });
        poll_.start(2);
    }

    void queue(Action action) { actions_.push_back(std::move(action)); }

    std::vector<std::string> met;
    bool idle() const { return actions_.empty(); }

private:
    void act()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || busy_)
            return;
        busy_ = true;
        met.push_back(dialog->windowTitle().toStdString());
        if (actions_.empty()) {
            dialog->close();
        } else {
            Action action = std::move(actions_.front());
            actions_.pop_front();
            action(dialog);
            if (dialog->isVisible() && QApplication::activeModalWidget() == dialog)
                dialog->close();
        }
        busy_ = false;
    }

    QTimer poll_;
    std::deque<Action> actions_;
    bool busy_ = false;
};

} // namespace fudemaru::test
