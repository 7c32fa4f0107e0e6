#pragma once

namespace fudemaru {

// The two word lists. Their third field is a stroke code in the compound list
// (jyukugo.txt) and a meaning in the idiom list (yoji.txt).
enum class ListKind { Compounds, Idioms };

} // namespace fudemaru
