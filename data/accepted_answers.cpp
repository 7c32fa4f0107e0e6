#include "data/accepted_answers.h"

#include "data/dictionary.h"
#include "platform/cp932.h"
#include "platform/learner_file.h"

#include <optional>

namespace fudemaru {

namespace {

constexpr std::int32_t maxLinesExamined = 32000;

// What the lookup needs of one line, gathered while the line streams past, so that no
// line is ever kept whole: whether the question text occurs in it, and its code (the
// text after its first "=", the whole line without one), kept only while it is no longer
// than the drawn code; a longer code can never match a drawing, under any judge.
class LineDigest {
public:
    LineDigest(std::string_view question, std::size_t codeLimit) : question_(question), codeLimit_(codeLimit) {}

    // The next bytes of the line.
    void take(std::string_view part)
    {
        taken_ = taken_ || !part.empty();
        lookForQuestion(part);
        if (equals_) {
            keepCode(part);
            return;
        }
        const std::size_t eq = part.find('=');
        if (eq == std::string_view::npos) {
            keepCode(part); // so far the whole line is its code
            return;
        }
        equals_ = true;
        code_.clear();
        codeTooLong_ = false;
        keepCode(part.substr(eq + 1));
    }

    bool empty() const { return !taken_; }

    // A short line that dspline judges as it would the whole line, or nothing when the
    // line's code is too long to match. Without "=" the line is its code, kept whole.
    // Otherwise: the question text up to its own first "=" (when it occurs in the line;
    // its occurrence then either holds the line's first "=" in the same place or lies
    // inside the code), then "=" and the code.
    std::optional<std::string> standIn() const
    {
        if (codeTooLong_)
            return std::nullopt;
        if (!equals_)
            return code_;
        const std::string_view before = found_ ? question_.substr(0, question_.find('=')) : std::string_view();
        return std::string(before) + "=" + code_;
    }

    void clear()
    {
        taken_ = found_ = equals_ = codeTooLong_ = false;
        code_.clear();
        tail_.clear();
    }

private:
    void lookForQuestion(std::string_view part)
    {
        if (found_ || question_.empty())
            return;
        const std::size_t overlap = question_.size() - 1;
        // An occurrence that begins in the earlier parts and ends in this one.
        if (!tail_.empty() && (tail_ + std::string(part.substr(0, overlap))).find(question_) != std::string::npos)
            found_ = true;
        else if (part.find(question_) != std::string_view::npos)
            found_ = true;
        if (part.size() >= overlap) {
            tail_.assign(part.substr(part.size() - overlap));
        } else {
            tail_.append(part);
            if (tail_.size() > overlap)
                tail_.erase(0, tail_.size() - overlap);
        }
    }

    void keepCode(std::string_view part)
    {
        if (codeTooLong_)
            return;
        if (code_.size() + part.size() > codeLimit_) {
            codeTooLong_ = true;
            code_.clear();
            return;
        }
        code_.append(part);
    }

    std::string_view question_;
    std::size_t codeLimit_;
    bool taken_ = false;
    bool found_ = false;
    bool equals_ = false;
    bool codeTooLong_ = false;
    std::string code_;
    std::string tail_; // the line's last bytes, one fewer than the question text
};

} // namespace

std::string acceptedAnswersPath(std::string_view programDir)
{
    return std::string(programDir) + "jukugo.ans";
}

bool dspline(std::string_view line, std::string_view questionText, std::int32_t, const CodeJudge &matches)
{
    if (questionText.empty() || line.find(questionText) == std::string_view::npos)
        return false;
    const std::size_t eq = line.find('=');
    const std::string_view code = eq == std::string_view::npos ? line : line.substr(eq + 1);
    return matches(code);
}

bool acceptedAnswerFound(std::string_view path, std::string_view questionText, std::size_t longestCode,
                         const CodeJudge &matches)
{
    // An empty question text occurs nowhere.
    if (questionText.empty())
        return false;
    const FileDescriptor file = openLearnerFile(path, OpenFor::Reading);
    if (!file)
        return false;
    LineDigest line(questionText, longestCode);
    bool found = false;
    std::int32_t index = 0;
    const auto lineEnds = [&] {
        if (const std::optional<std::string> standIn = line.standIn())
            found = dspline(*standIn, questionText, index, matches) || found;
        line.clear();
        return ++index < maxLinesExamined;
    };
    // Lines end at LF, a CR right before it dropped; a CR at the end of a piece waits to
    // see what follows it.
    bool pendingCr = false;
    char buffer[65536];
    std::int64_t got;
    while ((got = readSome(file, buffer, sizeof buffer)) > 0) {
        std::string_view piece(buffer, static_cast<std::size_t>(got));
        while (!piece.empty()) {
            const std::size_t lf = piece.find('\n');
            std::string_view part = piece.substr(0, lf);
            if (pendingCr && lf != 0)
                line.take("\r");
            pendingCr = false;
            if (part.ends_with('\r')) {
                part.remove_suffix(1);
                pendingCr = lf == std::string_view::npos;
            }
            line.take(part);
            if (lf == std::string_view::npos)
                break;
            piece.remove_prefix(lf + 1);
            if (!lineEnds())
                return found;
        }
    }
    if (pendingCr)
        line.take("\r");
    if (!line.empty())
        lineEnds();
    return found;
}

bool appendAcceptedAnswer(std::string_view path, std::string_view questionText, std::string_view code)
{
    // Written as a line of its own, also after a last line left without its line end (a
    // file edited by hand): joined to that line it would spoil both codes.
    return appendEntry(path, std::string(questionText) + "=" + std::string(code));
}

std::string acceptedAnswerAppendFailedMessage()
{
    return cp932::fromUtf8("ファイルを開く事ができませんでした\n"
                           "この辞書ファイルには正解を保存するファイルが関連付けていない可能性があります。\n"
                           "“ﾌｧｲﾙ->ﾌｧｲﾙの関連付け”で関連付けを行ってください");
}

} // namespace fudemaru
