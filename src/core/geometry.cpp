/*
 * Rect's arithmetic: Width, Height and Offset go through checked subtraction and addition, so a
 * result outside int32 throws instead of wrapping, while Intersect and Union only pick minima and
 * maxima of the edges.
 */
#include "core/geometry.h"

#include <algorithm>

#include "core/checked.h"

namespace tessera {

void ThrowOverflow(const char* what) {
    throw std::overflow_error(what);
}

std::int32_t Rect::Width() const {
    return CheckedSub(right, left);
}
std::int32_t Rect::Height() const {
    return CheckedSub(bottom, top);
}

Rect Rect::Offset(std::int32_t dx, std::int32_t dy) const {
    return {CheckedAdd(left, dx), CheckedAdd(top, dy), CheckedAdd(right, dx),
            CheckedAdd(bottom, dy)};
}

Rect Rect::Intersect(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Rect Rect::Union(const Rect& other) const {
    // Skipping an empty side keeps, say, {0,0,0,0} from stretching {10,10,20,20} out to the
    // origin.
    if (other.Empty()) return *this;
    if (Empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

}  // namespace tessera
