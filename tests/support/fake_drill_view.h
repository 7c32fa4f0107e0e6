#pragma once

#include "quiz/drill_view.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fudemaru::test {

// A main window that records what the drill operations do to it. Every call that shows
// something is also logged in order ("message:<text>", "counter:Hazure=1", ...); commits
// and focus requests are recorded on their own. The modal boxes return at
// once after running their callback, which stands for what happens while they are open.
class FakeDrillView : public DrillView {
public:
    std::string kanjiCaption;
    std::string questionBox;
    std::string questionHint;
    std::string answer; // the answer box; tests type into it
    std::string composing; // what an input method composes in the box, not yet in it
    std::vector<std::string> focusedAt; // the question shown at each focus request
    std::map<Counter, std::string> counters;
    bool timer = false;
    CommandState commandState = CommandState::Idle;
    int padWhitenings = 0;
    int replayBoxDisablings = 0;
    std::vector<std::string> messages;
    std::vector<std::string> sounds;
    int selfGradings = 0;
    int summaries = 0;
    std::vector<std::string> log;

    std::function<void()> whileMessageOpen;
    std::function<void()> whileSelfGradingOpen;
    bool acceptInSelfGrading = false; // what the self-grading dialog reports
    std::function<void()> whileSummaryOpen;

    std::string counter(Counter which) const
    {
        const auto found = counters.find(which);
        return found == counters.end() ? std::string() : found->second;
    }

    static const char *name(Counter which)
    {
        switch (which) {
        case Counter::Atari: return "Atari";
        case Counter::Hazure: return "Hazure";
        case Counter::Question: return "Question";
        case Counter::Time: return "Time";
        }
        return "?";
    }

    void setKanjiCaption(const std::string &text) override
    {
        kanjiCaption = text;
        log.push_back("kanji:" + text);
    }
    void setQuestionBox(const std::string &text) override
    {
        questionBox = text;
        questionHint = text;
        log.push_back("question:" + text);
    }
    void emptyQuestionText() override
    {
        questionBox.clear();
        log.push_back("question:");
    }
    void setAnswerBox(const std::string &text) override
    {
        answer = text;
        log.push_back("answer:" + text);
    }
    std::string answerBox() const override { return answer; }
    void commitComposition() override
    {
        answer += composing;
        composing.clear();
    }
    void focusAnswerBox() override { focusedAt.push_back(kanjiCaption + questionBox); }
    void showCounter(Counter which, const std::string &text) override
    {
        counters[which] = text;
        log.push_back(std::string("counter:") + name(which) + "=" + text);
    }
    void whitenPad() override
    {
        ++padWhitenings;
        log.push_back("whitenPad");
    }
    void setTimerOn(bool on) override
    {
        timer = on;
        log.push_back(on ? "timer:on" : "timer:off");
    }
    bool timerOn() const override { return timer; }
    void enterCommandState(CommandState state) override
    {
        commandState = state;
        log.push_back(state == CommandState::Idle ? "state:Idle" : "state:Running");
    }
    void showMessage(const std::string &text) override
    {
        messages.push_back(text);
        log.push_back("message:" + text);
        if (whileMessageOpen)
            whileMessageOpen();
    }
    void playSound(const std::string &path) override
    {
        sounds.push_back(path);
        log.push_back("sound:" + path);
    }
    bool showSelfGrading() override
    {
        ++selfGradings;
        log.push_back("selfGrading");
        if (whileSelfGradingOpen)
            whileSelfGradingOpen();
        return acceptInSelfGrading;
    }
    void showSummary() override
    {
        ++summaries;
        log.push_back("summary");
        if (whileSummaryOpen)
            whileSummaryOpen();
    }
    void disableReplayBoxes() override
    {
        ++replayBoxDisablings;
        log.push_back("disableReplayBoxes");
    }
};

} // namespace fudemaru::test
