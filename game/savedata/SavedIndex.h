#pragma once

#include <cstddef>
#include <string_view>

// A saved choice read back as an index into a list of items. A damaged or older save can hold an
// index the list no longer has; such an index falls back to the first item instead of reaching
// past the list.
class SavedIndex {
public:
    // saved when it is an index of a list of count items, else 0 with an error line naming the key.
    static int Within(int saved, std::size_t count, std::string_view key);
};
