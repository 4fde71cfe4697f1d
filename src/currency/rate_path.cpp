/*
 * Builds the path of CC.ini in a folder, adding a separator only when the folder lacks one.
 */
#include "currency/rate_path.h"

namespace currency {

std::u16string JoinRatePath(std::u16string_view directory, char16_t separator) {
    std::u16string path(directory);
    if (!path.ends_with(separator))
        path.push_back(separator);
    return path + u"CC.ini";
}

} // namespace currency
