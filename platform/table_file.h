#pragma once

#include "platform/text_file.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fudemaru {

// A table the program ships in its folder (Table::decode of its bytes), read when it is
// first asked for and kept: a missing or damaged file is taken for no file, also on later
// asks, and so is one larger than `largest` bytes, which is not read at all. Copies share
// what was read.
template <typename Table, std::uint64_t largest>
class TableFile {
public:
    // The table in the file at path, or null; the path of the first ask is kept.
    const Table *get(std::string_view cp932Path) const
    {
        if (!loaded_->tried) {
            loaded_->tried = true;
            std::string bytes;
            if (readWholeFile(cp932Path, bytes, largest))
                loaded_->table = Table::decode(bytes);
        }
        return loaded_->table ? &*loaded_->table : nullptr;
    }

private:
    struct Loaded {
        bool tried = false;
        std::optional<Table> table;
    };
    std::shared_ptr<Loaded> loaded_ = std::make_shared<Loaded>();
};

} // namespace fudemaru
