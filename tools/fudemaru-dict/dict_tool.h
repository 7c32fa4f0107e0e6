#pragma once

#include <ostream>
#include <span>

namespace fudemaru {

// fudemaru-dict: looks into, checks and fills dictionary files with the program's own
// reader and entry split.
//   fudemaru-dict count FILE    prints the number of entry lines
//   fudemaru-dict line N FILE   prints entry line N (from 0) as stored, then a newline
//     Both return 0 when done, 1 on the reader's error.
//   fudemaru-dict check [--compounds|--idioms] FILE
//     prints "FILE:LINE: finding" for everything the drill would read otherwise than
//     meant; the list's kind comes from the option or from the name (jyukugo.txt,
//     yoji.txt). Returns 0 when clean, 1 with findings.
//   fudemaru-dict import compounds|idioms FILE.tsv|-
//     writes the entry lines of a UTF-8 table (headword TAB reading [TAB meaning]) in
//     Shift-JIS with CR LF, computing the compounds' stroke codes. The table is a
//     regular file, or standard input for "-", of at most 64 MB. When any line is
//     refused, says why for each on `err`, writes nothing and returns 1.
//   fudemaru-dict --help | --version
//     prints the usage or the version on `out` and returns 0.
// Usage errors, and for check and import an unreadable file, return 2; the usage then
// goes to `err`.
int runDictTool(std::span<const char *const> args, std::ostream &out, std::ostream &err);

} // namespace fudemaru
