#include "quiz/string_list.h"

namespace fudemaru {

std::string StringList::line(std::int64_t index) const
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= lines_.size())
        return {};
    return lines_[static_cast<std::size_t>(index)];
}

} // namespace fudemaru
