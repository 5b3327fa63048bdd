/*
 * Sends the point (7, 5) through a turned, mirrored map and back, to within 1e-4.
 */
#include "base/math.hpp"

#include <gtest/gtest.h>

namespace dm {

TEST(Affine, InverseUndoesATurnedMirroredMap) {
    const Affine map = Affine::From({3, -2}, 30, {-2, 0.5f}) * Affine::From({1, 1}, 90, {1, 1});
    EXPECT_LT(glm::distance(map.Inverse().Point(map.Point({7, 5})), Vec2(7, 5)), 1e-4);
}

}  // namespace dm
