#include "quiz/drill_files.h"

#include "data/accepted_answers.h"
#include "data/settings.h"
#include "quiz/answer_check.h"

namespace fudemaru {

namespace {

FeedbackSettings feedbackSettings(const DrillState &state)
{
    return {state.seikaiOn,   state.seikaiSound, state.hazureOn,     state.hazureSound,
            state.showResult, state.showError,   state.tolerantJudge};
}

void putInForce(const FeedbackSettings &settings, DrillState &state)
{
    state.seikaiOn = settings.seikaiOn;
    state.seikaiSound = settings.seikaiSound;
    state.hazureOn = settings.hazureOn;
    state.hazureSound = settings.hazureSound;
    state.showResult = settings.showResult;
    state.showError = settings.showError;
    state.tolerantJudge = settings.tolerantJudge;
}

} // namespace

IniProfile settingsFile(const DrillState &state)
{
    return settingsFile(state.appDir);
}

void loadSettings(const IniProfile &file, DrillState &state)
{
    FeedbackSettings settings = feedbackSettings(state);
    try {
        readFeedbackSettings(file, state.appDir, settings);
    } catch (...) {
        // The fields read before the bad one are in force all the same.
        putInForce(settings, state);
        throw;
    }
    putInForce(settings, state);
}

void storeTolerantJudge(const IniProfile &file, DrillState &state, std::int32_t on)
{
    writeTolerantJudge(file, on);
    state.tolerantJudge = on;
}

void lookupAcceptedAnswers(DrillState &state)
{
    const auto matches = [&state](std::string_view code) { return drawingMatches(state, code); };
    if (acceptedAnswerFound(acceptedAnswersPath(state.appDir), state.questionText, state.drawnCode.size(), matches))
        state.altMatched = 1;
}

bool appendAcceptedAnswer(const DrillState &state)
{
    return appendAcceptedAnswer(acceptedAnswersPath(state.appDir), state.questionText, state.drawnCode);
}

} // namespace fudemaru
