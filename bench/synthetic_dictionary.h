#pragma once

// A large word list for the benchmarks: 200,000 entry lines like the shipped compounds,
// about 8 MB of Shift-JIS, or as many as asked; a fixed sequence, the same every run.

#include "platform/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fudemaru::bench {

inline constexpr int entryLines = 200000;

// Entry lines like the shipped compounds: two or four kanji, a reading of three to six
// kana, a stroke code of six to sixteen strokes; a fixed sequence, the same every run.
inline std::string makeDictionary(int lines = entryLines)
{
    const std::string kanji = fudemaru::cp932::fromUtf8(
        "学校先生徒友達家族父親母兄弟姉妹土産漢字読書語言葉心通合一期会以伝十人色山川花火");
    const std::string kana = fudemaru::cp932::fromUtf8("あいうえおかきくけこさしすせそたちつてとなにぬねの");
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * 45);
    for (int i = 0; i < lines; ++i) {
        const std::uint32_t characters = next(5) == 0 ? 4 : 2;
        for (std::uint32_t c = 0; c < characters; ++c)
            text.append(kanji, 2 * next(static_cast<std::uint32_t>(kanji.size() / 2)), 2);
        text += '=';
        for (std::uint32_t c = 3 + next(4); c > 0; --c)
            text.append(kana, 2 * next(static_cast<std::uint32_t>(kana.size() / 2)), 2);
        text += '*';
        for (std::uint32_t s = 6 + next(11); s > 0; --s) {
            text += static_cast<char>('0' + next(3));
            text += static_cast<char>('1' + next(2));
        }
        text += "\r\n";
    }
    return text;
}

} // namespace fudemaru::bench
