#include "app/TfrmMain.h"

#include "app/main_commands.h"
#include "app/main_dialogs.h"
#include "data/accepted_answers.h"
#include "dialogs/TfrmAllEnd.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/TfrmResult.h"
#include "platform_ui/drawing_pad.h"
#include "platform_ui/clock_timer.h"
#include "platform_ui/composing_edit.h"
#include "platform/cp932.h"
#include "platform_ui/event_guard.h"
#include "platform/file_replace.h"
#include "platform_ui/fonts.h"
#include "platform_ui/kana_input.h"
#include "platform/library_error.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/modal_windows.h"
#include "platform_ui/qt_text.h"
#include "platform_ui/sound.h"
#include "quiz/drill_files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace fudemaru {

TfrmMain::TfrmMain(QString programDir, MainDialogs &dialogs)
    : programDir_(std::move(programDir))
    , dialogs_(dialogs)
    , flow_(state, *this, [] { return std::rand(); })
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Fudemaru"));
    setFont(windowFont());
    client_ = new QWidget(this);
    client_->setFixedSize(313, 253);
    createControls(client_);
    createMenus(*this);
    // The menu bar over the client area, the window as large as they are. A plain window
    // with a layout rather than a main window: the window has no tool bars, docks or
    // status bar, whose code would be loaded at the start for nothing.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Placed by its frame's corner, like the dialogs, once it has its size: a window still
    // to be sized by its layout at the first showing would be placed by its client area
    // instead, lower and further right by the frame.
    adjustSize();
    move(178, 105);
    tmrTimer = new ClockTimer(std::chrono::seconds(1), this);
    tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
    commands_ = std::make_unique<MainCommands>(*this, dialogs_);
    keepModalWindowsWith(this);
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

DrillHistory &TfrmMain::history()
{
    if (!history_) {
        history_ = std::make_unique<DrillHistory>(state.appDir + "history.sqlite", historyClock_,
                                                  [this](const std::string &message) { showMessage(message); });
        flow_.setRecorder(history_.get());
    }
    return *history_;
}

QuestionPool TfrmMain::questionPool(const DrillOptions &options)
{
    return drillPool(state, options, history());
}

DrillFlow &TfrmMain::flow()
{
    return flow_;
}

void TfrmMain::FormCreate()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void TfrmMain::FormShow()
{
    QString dir = programDir_;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // Every file of the program lies in its folder and every path is kept in Shift-JIS:
    // without a faithful form of the folder (an emoji has none; the yen sign would become
    // the backslash and name some other folder) nothing could be read or written, so the
    // program says why and ends.
    const std::optional<std::string> appDir = exactCp932(dir);
    if (!appDir) {
        fudemaru::showErrorMessage(QStringLiteral("Fudemaruのフォルダの名前に、Shift-JISで表せない文字があります。\n%1\n"
                                                  "英数字と日本語だけの名前のフォルダに移してから起動してください。")
                                       .arg(dir));
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    state.appDir = *appDir;
    imgKaitou->preparePen();
    const IniProfile settings = settingsFile(state);
    settings.removeLeftovers();
    removeReplaceLeftovers(acceptedAnswersPath(state.appDir));
    if (settings.tooLarge())
        fudemaru::showErrorMessage(fromCp932(FileTooLargeError(settings.path(), IniProfile::sizeLimit).what()));
    loadSettings(settings, state);
    cmdTolerant->setChecked(state.tolerantJudge == 1);
    state.setStartValues();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs once per run: restoring a minimised window does not read the settings again.
    if (shown_)
        return;
    shown_ = true;
    runGuarded([this] { FormShow(); });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    QApplication::quit();
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    // cmdResult is the default button: Enter that no control takes for itself (the answer
    // box leaves it) gives Result while Result is enabled.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (cmdResult->isEnabled())
            cmdResult->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmMain::contextMenuEvent(QContextMenuEvent *event)
{
    // The context menu belongs to the client area, not to the menu bar.
    if (!centralWidget()->geometry().contains(event->pos())) {
        event->ignore();
        return;
    }
    PopupMenu1->popup(event->globalPos());
}

void TfrmMain::setKanjiCaption(const std::string &text)
{
    lblKanji->setText(shownText(text));
}

void TfrmMain::setQuestionBox(const std::string &text)
{
    txtQuestion->setText(fromCp932(text));
    // The box cannot be scrolled: it shows the question from its first character.
    txtQuestion->setCursorPosition(0);
    txtQuestion->setToolTip(plainHint(shownText(text)));
}

void TfrmMain::emptyQuestionText()
{
    txtQuestion->clear();
}

void TfrmMain::setAnswerBox(const std::string &text)
{
    txtKaitou->setText(fromCp932(text));
}

std::string TfrmMain::answerBox() const
{
    try {
        return toCp932(txtKaitou->text());
    } catch (const cp932::EncodeError &) {
        // A character Shift-JIS cannot hold: answer with a lone NUL byte. Lines read from
        // the word lists end at their first NUL, so no expected answer is ever equal to
        // it and the answer is judged wrong.
        return std::string(1, '\0');
    }
}

void TfrmMain::commitComposition()
{
    txtKaitou->commitComposition();
}

void TfrmMain::focusAnswerBox()
{
    // The box asks for Japanese input whenever it takes the focus; already holding it, it
    // asks again for the new question.
    if (txtKaitou->hasFocus())
        askForKanaInputNow(txtKaitou);
    txtKaitou->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::showCounter(Counter counter, const std::string &text)
{
    QLineEdit *box = nullptr;
    switch (counter) {
    case Counter::Atari: box = txtAtariNum; break;
    case Counter::Hazure: box = txtHazureNum; break;
    case Counter::Question: box = txtQuestionNum; break;
    case Counter::Time: box = txtTime; break;
    }
    box->setText(fromCp932(text));
}

void TfrmMain::whitenPad()
{
    imgKaitou->whiten();
}

void TfrmMain::setTimerOn(bool on)
{
    // Switching on a running timer keeps its rhythm.
    if (!on)
        tmrTimer->stop();
    else if (!tmrTimer->isActive())
        tmrTimer->start();
}

bool TfrmMain::timerOn() const
{
    return tmrTimer->isActive();
}

void TfrmMain::enterCommandState(CommandState commandState)
{
    commands_->enterCommandState(commandState);
}

void TfrmMain::turnOnTolerantJudge()
{
    // Through the menu item, so that it is the item's own command that runs.
    if (state.tolerantJudge != 1)
        cmdTolerant->trigger();
}

void TfrmMain::showMessage(const std::string &text)
{
    fudemaru::showMessage(shownText(text));
}

void TfrmMain::playSound(const std::string &path)
{
    soundPlayer().play(path);
}

bool TfrmMain::showSelfGrading()
{
    TfrmResult &result = dialogs_.frmResult();
    result.showModalAt(*this, 40, 51);
    return result.accepted();
}

void TfrmMain::showSummary()
{
    dialogs_.frmAllEnd().showModalAt(*this, 40, 44);
}

void TfrmMain::disableReplayBoxes()
{
    dialogs_.frmAnswer().disableReplayBoxes();
}

} // namespace fudemaru
