#include "quiz/drill_flow.h"

#include "data/dictionary.h"
#include "platform/cp932.h"
#include "quiz/answer_check.h"
#include "quiz/entry.h"
#include "quiz/question_pool.h"

#include <algorithm>

#include <string>
#include <utility>

namespace fudemaru {

namespace {

using Counter = DrillView::Counter;

std::string decimal(std::int32_t value)
{
    return std::to_string(value);
}

// Marks a Result command as open for as long as it runs, also when it ends in an error.
class OpenCommand {
public:
    explicit OpenCommand(bool &open) : open_(open) { open_ = true; }
    ~OpenCommand() { open_ = false; }
    OpenCommand(const OpenCommand &) = delete;
    OpenCommand &operator=(const OpenCommand &) = delete;

private:
    bool &open_;
};

} // namespace

DrillFlow::DrillFlow(DrillState &state, DrillView &view, RandomSource random)
    : state_(state)
    , view_(view)
    , random_(std::move(random))
{
}

void DrillFlow::drawEntryLine(std::int32_t drawn)
{
    state_.entryLine = chooseEntryLine(state_, drawn, random_);
    state_.moPrevQuestion.append(state_.entryLine);
    Question question = questionFromEntry(state_.entryLine, state_.yojiMode, state_.writeMode);
    state_.questionText = std::move(question.questionText);
    state_.answerText = std::move(question.answerText);
    state_.answerCode = std::move(question.answerCode);
    present();
}

void DrillFlow::present()
{
    if (recorder_)
        recorder_->questionShown();
    if (state_.writeMode == 1)
        view_.setQuestionBox(state_.questionText);
    else
        view_.setKanjiCaption(state_.questionText);
    // A typed answer goes straight into the box, wherever the focus was (on the Result
    // button after a click, say).
    if (answerBranch(state_) != AnswerBranch::Drawn)
        view_.focusAnswerBox();
}

void DrillFlow::start(const DrillOptions &options, std::optional<DrillState::Pool> pool)
{
    type_ = options.type;
    state_.lastHazureCount = 0;
    if (state_.sameQuestion != 1)
        state_.moPrevQuestion.clear();
    if (state_.errorOnly != 1)
        state_.moError.clear();
    state_.moQuestion.clear();
    state_.moAnswer.clear();
    state_.entryCount = countEntries(state_.dictPath);
    state_.pool = std::move(pool);
    firstDraw();
    view_.enterCommandState(DrillView::CommandState::Running);
    applyTimeLimit();
}

void DrillFlow::firstDraw()
{
    drawEntryLine(state_.askedCount);
    ++state_.askedCount;
    ++state_.replayIndex;
    view_.showCounter(Counter::Question, decimal(state_.askedCount));
}

void DrillFlow::applyTimeLimit()
{
    if (state_.timerOn != 1)
        return;
    if (!view_.timerOn())
        view_.setTimerOn(true);
    state_.timeLeft = state_.timeReload;
}

void DrillFlow::NextQuestion()
{
    clearPad();
    view_.setAnswerBox({});
    view_.emptyQuestionText();
    view_.setKanjiCaption({});
    const std::int32_t drawn = state_.askedCount;
    ++state_.askedCount;
    ++state_.replayIndex;
    view_.showCounter(Counter::Question, decimal(state_.askedCount));
    drawEntryLine(drawn);
    applyTimeLimit();
}

void DrillFlow::recordWrongAnswer()
{
    state_.moQuestion.append(state_.questionText);
    state_.moAnswer.append(state_.answerText);
    state_.moError.append(state_.entryLine);
}

void DrillFlow::countAnswer(bool correct)
{
    if (correct)
        view_.showCounter(Counter::Atari, decimal(++state_.atariCount));
    else
        view_.showCounter(Counter::Hazure, decimal(++state_.hazureCount));
}

JudgedAnswer DrillFlow::answerAsJudged(bool right, std::string typed) const
{
    JudgedAnswer answer;
    answer.word = wordOf(state_.yojiMode != 0 ? WordList::Idioms : WordList::Compounds, state_.entryLine);
    answer.type = type_;
    answer.right = right;
    if (answerBranch(state_) != AnswerBranch::Drawn) {
        answer.typed = std::move(typed);
        answer.expectedSize = cp932::characterCount(state_.answerText);
        return answer;
    }
    const DrawingVerdict verdict = judgeDrawingFor(state_, state_.answerText, state_.answerCode);
    answer.expectedSize = verdict.expectedStrokes;
    answer.strokes = JudgedAnswer::Strokes{
        static_cast<std::int32_t>(state_.drawnCode.size() / 2),
        static_cast<std::int32_t>(std::count(verdict.strokes.begin(), verdict.strokes.end(), StrokeFit::Fits))};
    if (right && state_.tolerantJudge == 1) {
        answer.onlyTolerant = !drawingAnswersQuestion(state_, DrawingRule::Exact);
    }
    return answer;
}

void DrillFlow::ResultCheck()
{
    judged_.reset();
    const AnswerBranch branch = answerBranch(state_);
    const std::string typed = branch == AnswerBranch::Drawn ? std::string() : view_.answerBox();
    if (branch == AnswerBranch::Idiom) {
        // Messages whatever the settings say, and no sound.
        const bool correct = typedAnswerCorrect(state_, typed);
        judged_ = answerAsJudged(correct, typed);
        if (!correct)
            recordWrongAnswer();
        view_.showMessage(correct ? correctMessage() : wrongMessage(state_.answerText));
        countAnswer(correct);
        return;
    }

    const bool correct = branch == AnswerBranch::Drawn ? drawnAnswerCorrect(state_) : typedAnswerCorrect(state_, typed);
    judged_ = answerAsJudged(correct, typed);
    if (correct) {
        if (state_.seikaiOn == 1)
            view_.playSound(state_.seikaiSound);
        if (state_.showResult == 1 && state_.showError != 1)
            view_.showMessage(correctMessage());
    } else {
        if (state_.hazureOn == 1)
            view_.playSound(state_.hazureSound);
        recordWrongAnswer();
        if (state_.showResult == 1) {
            // A drawn answer is shown against the expected kanji, where it can be accepted.
            if (branch == AnswerBranch::Drawn)
                judged_->accepted = view_.showSelfGrading();
            else
                view_.showMessage(wrongMessage(state_.answerText));
        }
    }
    countAnswer(correct);
}

void DrillFlow::clearQuestionDisplays()
{
    view_.setQuestionBox({});
    view_.setKanjiCaption({});
    view_.setAnswerBox({});
    for (Counter counter : {Counter::Atari, Counter::Hazure, Counter::Question, Counter::Time})
        view_.showCounter(counter, "0");
}

void DrillFlow::clearPad()
{
    view_.whitenPad();
    state_.drawnCode.clear();
    state_.drawnPaths.clear();
}

void DrillFlow::clearDrill()
{
    clearQuestionDisplays();
    clearPad();
    state_.questionTotal = 0;
    state_.askedCount = 0;
    state_.altMatched = 0;
    state_.hazureCount = 0;
    state_.atariCount = 0;
    state_.replayIndex = 0;
}

void DrillFlow::resultCommand()
{
    judge(false);
}

void DrillFlow::judge(bool timedOut)
{
    if (resultOpen_)
        return;
    const OpenCommand open(resultOpen_);

    // Whatever gives the command (the button, the menu, Enter, the time limit), what is
    // judged is what the box shows.
    view_.commitComposition();
    ResultCheck();
    if (recorder_ && judged_) {
        judged_->timedOut = timedOut;
        recorder_->answered(*judged_);
    }
    if (state_.askedCount != state_.questionTotal) {
        NextQuestion();
        return;
    }

    view_.setTimerOn(false);
    state_.lastHazureCount = state_.hazureCount;
    view_.showSummary();
    clearDrill();
    view_.enterCommandState(DrillView::CommandState::Idle);
}

void DrillFlow::stopCommand()
{
    state_.moAnswer.clear();
    state_.moQuestion.clear();
    state_.moPrevQuestion.clear();
    state_.moError.clear();
    view_.setTimerOn(false);
    state_.timeLeft = 0;
    clearDrill();
    state_.lastHazureCount = 0;
    state_.lastQuestionFile = 0;
    state_.lastQuestionNum = 10;
    view_.disableReplayBoxes();
    view_.enterCommandState(DrillView::CommandState::Idle);
}

void DrillFlow::timerTick()
{
    if (resultOpen_)
        return;
    if (state_.timeLeft != 0) {
        --state_.timeLeft;
        view_.showCounter(Counter::Time, decimal(state_.timeLeft));
        return;
    }
    view_.setTimerOn(false);
    judge(true);
}

} // namespace fudemaru
