// Writes a made-up history for looking at the progress window: answers on each of the
// last DAYS days, about PER_DAY a day, over the words of the compound list and the idiom
// list of a program folder.
//   fudemaru-made-up-history PROGRAM_DIR [DAYS [PER_DAY [SEED]]]
// The history is PROGRAM_DIR/history.sqlite, which must not exist yet.
#include "tools/made-up-history/made_up_history.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

int main(int argc, char **argv)
{
    using namespace fudemaru;
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: %s PROGRAM_DIR [DAYS [PER_DAY [SEED]]]\n", argv[0]);
        return 64;
    }
    const std::filesystem::path folder = argv[1];
    if (std::filesystem::exists(folder / "history.sqlite")) {
        std::fprintf(stderr, "%s: a history is there already\n", (folder / "history.sqlite").c_str());
        return 1;
    }
    MadeUpHistory made;
    made.days = argc > 2 ? std::atoi(argv[2]) : 7;
    made.perDay = argc > 3 ? std::atoi(argv[3]) : 40;
    made.seed = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 1;
    made.nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    try {
        // Compounds and idioms met in turn, six compounds to an idiom.
        const std::vector<Word> compounds = wordsOfList(folder / "dictionary/jyukugo.txt", WordList::Compounds);
        const std::vector<Word> idioms = wordsOfList(folder / "dictionary/yoji.txt", WordList::Idioms);
        std::vector<Word> mixed;
        for (std::size_t c = 0, i = 0; c < compounds.size() || i < idioms.size();) {
            for (int k = 0; k < 6 && c < compounds.size(); ++k)
                mixed.push_back(compounds[c++]);
            if (i < idioms.size())
                mixed.push_back(idioms[i++]);
        }
        writeMadeUpHistory(folder / "history.sqlite", mixed, made);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
