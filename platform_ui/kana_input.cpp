#include "platform_ui/kana_input.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <array>

namespace fudemaru {

namespace {

QDBusMessage controllerCall(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"),
                                                       QStringLiteral("org.fcitx.Fcitx.Controller1"), method);
    call.setAutoStartService(false);
    return call;
}

// Asks for Japanese input for one edit, repeatedly over about a second while the edit
// keeps the focus. The controller acts on the input field fcitx5 last saw take the
// focus; for a window just shown, the toolkit makes that window's input context only
// after its first field has the focus, and until then a request switches on the field
// of the window before. Asking again once the context is there reaches the right field;
// a request for a field already in Japanese input changes nothing. After the first
// requests, fcitx5's state is asked before each further one, and the requests stop
// once it is on, so that a learner who switches the input method off keeps it off.
// (The state is that of the field fcitx5 last saw take the focus, which in the first
// moments may still be the window before's: it is not asked then.) Every call is
// asynchronous; the window never waits for fcitx5.
class KanaRequest : public QObject {
public:
    explicit KanaRequest(QWidget *edit) : QObject(edit), edit_(edit)
    {
        setObjectName(name());
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &KanaRequest::askAgain);
    }

    // The edit's one request, made on first use.
    static KanaRequest *of(QWidget *edit)
    {
        KanaRequest *request = find(edit);
        return request ? request : new KanaRequest(edit);
    }

    // The edit's request, or none before the first.
    static KanaRequest *find(QWidget *edit)
    {
        // Found by name: the class has no meta-object of its own to find it by type.
        return static_cast<KanaRequest *>(edit->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly));
    }

    // Starts the requests afresh; an answer to an earlier round is then ignored.
    void start()
    {
        ++round_;
        step_ = 0;
        askingState_ = false;
        timer_.start(kPauses[0]);
    }

    bool asking() const { return timer_.isActive() || askingState_; }

private:
    static QString name() { return QStringLiteral("fudemaru-kana-request"); }

    // Milliseconds before each request, the first after the toolkit has told the input
    // method about the focus just given; about a second in all.
    static constexpr std::array kPauses{50, 100, 150, 200, 250, 300};
    // The first request that asks for the state before (300 ms after the focus came).
    static constexpr std::size_t kFirstAfterState = 2;
    static constexpr int kStateOn = 2;

    void askAgain()
    {
        // The request acts on whatever field has the focus: never ask for another one.
        if (!edit_->hasFocus())
            return;
        if (step_ < kFirstAfterState) {
            activate();
            return;
        }
        auto *state = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(controllerCall(QStringLiteral("State"))), this);
        askingState_ = true;
        connect(state, &QDBusPendingCallWatcher::finished, this, [this, state, round = round_] {
            state->deleteLater();
            if (round == round_)
                askingState_ = false;
            const QDBusPendingReply<int> reply = *state;
            // No answer: no fcitx5 to ask. On: done.
            if (round != round_ || !edit_->hasFocus() || !reply.isValid() || reply.value() == kStateOn)
                return;
            activate();
        });
    }

    void activate()
    {
        QDBusConnection::sessionBus().send(controllerCall(QStringLiteral("Activate")));
        if (++step_ < kPauses.size())
            timer_.start(kPauses[step_]);
    }

    QWidget *edit_;
    QTimer timer_;
    std::size_t step_ = 0;
    unsigned round_ = 0;
    bool askingState_ = false; // the state is asked, and its answer decides on the next request
};

class FocusWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            KanaRequest::of(static_cast<QWidget *>(watched))->start();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void askForKanaInput(QWidget *edit)
{
    edit->installEventFilter(new FocusWatcher(edit));
}

void askForKanaInputNow(QWidget *edit)
{
    KanaRequest::of(edit)->start();
}

bool stillAskingForKanaInput(QWidget *edit)
{
    const KanaRequest *request = KanaRequest::find(edit);
    return request && request->asking();
}

} // namespace fudemaru
