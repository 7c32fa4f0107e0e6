#include "data/accepted_answers.h"

#include "data/dictionary.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "quiz/answer_check.h"

#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace fudemaru {

namespace {

constexpr std::int32_t maxLinesExamined = 32000;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Reads the next line, whole whatever its length; a line ends at LF, a CR before it is
// dropped. False at the end of the file.
bool readLine(std::FILE *file, std::string &line)
{
    line.clear();
    int c;
    while ((c = std::getc(file)) != EOF) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

} // namespace

std::string acceptedAnswersPath(const DrillState &state)
{
    return state.appDir + "jukugo.ans";
}

void dspline(DrillState &state, std::string_view line, std::string_view questionText, std::int32_t)
{
    if (questionText.empty() || line.find(questionText) == std::string_view::npos)
        return;
    const std::size_t eq = line.find('=');
    const std::string_view code = eq == std::string_view::npos ? line : line.substr(eq + 1);
    if (drawingMatches(state, code))
        state.altMatched = 1;
}

void lookupAcceptedAnswers(DrillState &state)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(nativePath(acceptedAnswersPath(state)).c_str(), "rb"));
    // Only a regular file is read: a device or a pipe in its place (/dev/zero, say) has
    // no end and would be read for ever.
    struct stat info;
    if (!file || ::fstat(::fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const std::string questionText = state.questionText;
    std::string line;
    for (std::int32_t index = 0; index < maxLinesExamined && readLine(file.get(), line); ++index)
        dspline(state, line, questionText, index);
}

bool appendAcceptedAnswer(const DrillState &state)
{
    // Written as a line of its own, also after a last line left without its line end (a
    // file edited by hand): joined to that line it would spoil both codes.
    return appendEntry(acceptedAnswersPath(state), state.questionText + "=" + state.drawnCode);
}

std::string acceptedAnswerAppendFailedMessage()
{
    return cp932::fromUtf8("ファイルを開く事ができませんでした\n"
                           "この辞書ファイルには正解を保存するファイルが関連付けていない可能性があります。\n"
                           "“ﾌｧｲﾙ->ﾌｧｲﾙの関連付け”で関連付けを行ってください");
}

} // namespace fudemaru
