/*
 * Checks the limit of 800 twice: as a plain function of a width, and as a QML attached property
 * that follows its window. For the second, a probe item binds a property to the flag, and the test
 * resizes the window and counts that property's change signals. The window starts at 700, so the
 * first resize to 800 is a real flip.
 */
#include "components/adaptive/adaptive.h"
#include "support/qml_fixture.h"

#include <QSignalSpy>

namespace tavrimo {
namespace {

TEST(AdaptiveRuleTest, LargeFromALogicalWidthOf800)
{
    EXPECT_FALSE(Adaptive::isLargeScreen(0));
    EXPECT_FALSE(Adaptive::isLargeScreen(799.9));
    EXPECT_TRUE(Adaptive::isLargeScreen(800));
    EXPECT_TRUE(Adaptive::isLargeScreen(1200));
}

class AdaptiveAttachedTest : public testing::QmlFixture {
protected:
    void SetUp() override
    {
        window = create(R"(
            import QtQuick
            import Tavrimo
            Window {
                width: 700; height: 600
                property alias probe: probe
                Item { id: probe; property bool large: Adaptive.isLargeScreen }
            })");
        ASSERT_TRUE(window);
        probe = window->property("probe").value<QObject *>();
    }

    void resize(int width) { qobject_cast<QWindow *>(window.get())->setWidth(width); }
    bool large() const { return probe->property("large").toBool(); }

    std::unique_ptr<QObject> window;
    QObject *probe = nullptr;
};

TEST_F(AdaptiveAttachedTest, NotifiesOnlyWhenTheFlagFlips)
{
    // The signal belongs to a property declared in QML, so C++ has no member pointer for it and
    // the spy takes its name.
    QSignalSpy changes(probe, SIGNAL(largeChanged()));
    ASSERT_FALSE(large());

    resize(750);
    EXPECT_EQ(changes.count(), 0);
    resize(800);
    EXPECT_TRUE(large());
    EXPECT_EQ(changes.count(), 1);
    resize(1200);
    EXPECT_EQ(changes.count(), 1);
    resize(799);
    EXPECT_FALSE(large());
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
} // namespace tavrimo
