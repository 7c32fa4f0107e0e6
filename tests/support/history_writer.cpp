// Records answers into a history, for the tests that kill it or run two at once:
//   history_writer PATH FIRST COUNT WORDS
// opens the history, writes the line "ready" to stdout and waits for a byte on stdin (so
// that two of them can be let go at once), then records the answers FIRST .. FIRST +
// COUNT - 1, answer i about word i % WORDS, each scheduled as one more rep of its card,
// writing the line "i" to stdout as soon as its record call has returned true (an answer
// kept waiting by the other writer is tried again, as the program does). Exits 0
// when all were kept, 1 at the first that was not (its problem on stderr), 2 when the
// history does not open.
#include "tests/support/history_answers.h"

#include "data/history.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

int main(int argc, char **argv)
{
    using namespace fudemaru;
    if (argc != 5)
        return 64;
    const long first = std::atol(argv[2]);
    const long count = std::atol(argv[3]);
    const long words = std::atol(argv[4]);
    HistoryOpen opened = HistoryFile::open(argv[1]);
    if (!opened.file || opened.problem != HistoryProblem::None) {
        std::fprintf(stderr, "open: problem %d\n", static_cast<int>(opened.problem));
        return 2;
    }
    // Straight to the pipe, unbuffered: a line read is an answer whose call returned.
    const auto say = [](const std::string &line) {
        return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    };
    char go;
    if (!say("ready\n") || ::read(STDIN_FILENO, &go, 1) != 1)
        return 3;
    for (long i = first; i < first + count; ++i) {
        // As the program does, an answer the other instance kept waiting past the busy
        // timeout is tried again, however often that takes on a loaded machine (a writer
        // that never lets go is left to the test's time limit); any other failure ends
        // the run.
        bool kept = opened.file->record(test::numberedAnswer(i, words), test::oneMoreRep);
        while (!kept && opened.file->problem() == HistoryProblem::Locked)
            kept = opened.file->record(test::numberedAnswer(i, words), test::oneMoreRep);
        if (!kept) {
            std::fprintf(stderr, "record %ld: problem %d\n", i, static_cast<int>(opened.file->problem()));
            return 1;
        }
        if (!say(std::to_string(i) + "\n"))
            return 3;
    }
    return 0;
}
