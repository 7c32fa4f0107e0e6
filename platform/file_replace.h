#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fudemaru {

// Replacing a learner's file whole (Setup.ini, jukugo.ans): the new text is written to a
// temporary file beside it ("<name>.fudemaru-" and six characters) and put in its place by
// a rename, so a failed write never leaves it cut short. Where it must be written in place
// instead, the write is ordered so that the file reads as the old text or the new one
// whenever it stops.

enum class ReplaceResult {
    Replaced,
    Declined, // the rewrite gave nothing: the file is as it was
    Failed,   // the file could not be read or replaced: it reads as it was
    TooLarge, // the file is larger than the limit: it is as it was
    Unsure,   // a write in place stopped after the new text went in: the file may hold it
              // or may not, and may not be on disk whole
};

// Gets the file's text as it stands (nothing when there is no file yet) and returns the
// new text, or nothing to leave the file alone.
using Rewrite = std::function<std::optional<std::string>(const std::string *current)>;

// Rewrites the file at the Shift-JIS path, creating it when needed. The file is locked
// while it is read, changed and replaced, as appendLine locks it, so that no line another
// run of the program appends, and no key another run saves, is lost meanwhile; a lock another program keeps longer than
// lockPatience fails the replace, the file as it was. The new file keeps the old one's mode and, where
// this user may give it, its owner. When nothing can be made beside it (a read-only
// folder) or put in its place (a file mounted there), an existing file is written over
// where it stands. A symbolic link stays and the file it leads to is replaced (created,
// when it is missing). A file this user may not write, or no regular file, is refused.
ReplaceResult replaceWholeFile(std::string_view cp932Path, std::uint64_t sizeLimit, const Rewrite &rewrite);

// The steps of a write in place after which it may stop and leave the file for good,
// each reported to the hook once done, so that tests can stop a save there; the hook does
// nothing unless replaced. RoomTaken comes only when the new text is the longer one.
enum class InPlaceStep { RoomTaken, Written, Cut };
using InPlaceStepHook = std::function<void(InPlaceStep)>;
// Returns the hook it replaced.
InPlaceStepHook setInPlaceStepHook(InPlaceStepHook hook);

// Removes the temporary files a replace cut short (by a kill, say) left beside the file.
// One that a replace of any running program is writing is left alone.
void removeReplaceLeftovers(std::string_view cp932Path);

} // namespace fudemaru
