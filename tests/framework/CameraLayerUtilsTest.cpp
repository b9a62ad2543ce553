/*
 * Checks screen scale factors, the limits and visibility tests of a camera box, and sorting orders
 * derived from height. The scale factors need an engine with a known screen, while the box works
 * from a size held statically by the utility class. The camera test therefore sets that size first
 * and puts it back to zero at the end, so that it does not leak into other tests.
 */
#include <gtest/gtest.h>

#include "framework/kit/utils/CameraUtils.h"
#include "framework/kit/utils/LayerUtils.h"
#include "platform/core/Engine.h"

using Brask::Utils::CameraUtils;
using Brask::Utils::LayerUtils;
using platform::Bounds;
using platform::Vector3;

TEST(CameraUtils, ScalesAgainstTheReferenceScreen) {
    platform::EngineConfig config;
    config.screenWidth = 1080;
    config.screenHeight = 2400;
    platform::Engine engine(config);
    EXPECT_EQ(CameraUtils::XScale(), 1.0f);
    // The height is measured against 1920: 2400 / 1920 = 1.25.
    EXPECT_EQ(CameraUtils::YScale(), 1.25f);
}

TEST(CameraUtils, CameraBoxLimitsAndVisibility) {
    CameraUtils::SetSize({20, 8});
    EXPECT_EQ(CameraUtils::GetSize().x, 20.0f);
    using L = CameraUtils::LimitType;
    struct Case {
        L type;
        float limit;
    };
    // A 20 by 8 box centred on (10, 0) runs from 0 to 20 in x and from -4 to 4 in y. An unknown
    // limit type gives 0.
    for (Case c : {Case{L::MaxLimitX, 20}, Case{L::MinLimitX, 0}, Case{L::MaxLimitY, 4},
                   Case{L::MinLimitY, -4}, Case{static_cast<L>(9), 0}})
        EXPECT_EQ(CameraUtils::GetLimitCamera({10, 0}, c.type), c.limit);

    EXPECT_TRUE(CameraUtils::IsObjectVisibleOnCamera({10, 0}, Vector3{20, 4, 0})) << "edges count";
    EXPECT_FALSE(CameraUtils::IsObjectVisibleOnCamera({10, 0}, Vector3{10, 0, 1}))
        << "the box has no depth";
    EXPECT_FALSE(CameraUtils::IsObjectVisibleOnCamera({10, 0}, Vector3{21, 0, 0}));
    // A width of 4 around x = 22 starts at 20, exactly on the box's edge; around 23 it starts at
    // 21 and misses.
    EXPECT_TRUE(CameraUtils::IsObjectVisibleOnCamera({10, 0}, Bounds({22, 0, 50}, {4, 1, 1})))
        << "touching boxes overlap and z is ignored";
    EXPECT_FALSE(CameraUtils::IsObjectVisibleOnCamera({10, 0}, Bounds({23, 0, 0}, {4, 1, 1})));
    CameraUtils::SetSize({0, 0});
}

TEST(LayerUtils, SortingOrderFromHeight) {
    // Lower objects get higher orders, and the fraction is dropped after subtracting: 5000 - 2.7 +
    // 10 = 5007.3 gives 5007, and 5000 + 2.7 + 10 gives 5012.
    EXPECT_EQ(LayerUtils::GetSortingOrder({0, 2.7f, 0}, 10), 5007);
    EXPECT_EQ(LayerUtils::GetSortingOrder({0, -2.7f, 0}, 10), 5012);
    EXPECT_EQ(LayerUtils::GetSortingOrder({0, 1, 0}, 0, 100), 99);
}
