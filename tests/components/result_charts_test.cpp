/*
 * Paints the chart items straight into a transparent 200 by 200 image, without a window, and
 * checks single pixels located by radius and angle from the centre. Expected colours come from the
 * light theme's results palette, which the charts are also given, and near() absorbs the rounding
 * of blending. The band cases check the colour functions alone, and the label test is the one that
 * goes through QML.
 */
#include "components/result_charts/chart_color.h"
#include "components/result_charts/circular_chart.h"
#include "components/result_charts/waves_chart.h"
#include "components/theme/app_colors.h"
#include "support/qml_fixture.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QtMath>

namespace tavrimo {
namespace {

// A function and not a global, so that the palette is made on first use, whether by a test or by
// the case table below. Callers share one copy.
const ResultsScreenColors &palette()
{
    static const ResultsScreenColors colors = AppColors::light().resultsScreen;
    return colors;
}

struct BandCase {
    const char *name;
    ChartColor band;
    QColor start;
    QColor end;
    QColor base;
};

class ChartColorTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(ChartColorTest, GivesTheBandsColoursWithTheOuterOneAtSixtyPercent)
{
    const BandCase &c = GetParam();
    EXPECT_EQ(chartGradientColors(c.band, palette()), std::make_pair(c.start, c.end));
    EXPECT_EQ(chartBaseColor(c.band, palette()), c.base);
    // The outer colour has its alpha set to 0.6 outright, not multiplied by the base colour's own
    // alpha. The comparison after it is exact.
    QColor outer = c.base;
    outer.setAlphaF(0.6f);
    EXPECT_EQ(chartOuterColor(c.band, palette()), outer);
}

INSTANTIATE_TEST_SUITE_P(Bands, ChartColorTest,
                         ::testing::Values(BandCase{"green", ChartColor::green, palette().chartTeal,
                                                    palette().chartGreen, palette().chartGreenFill},
                                           BandCase{"yellow", ChartColor::yellow, palette().chartYellow,
                                                    palette().chartOrange, palette().chartYellowFill},
                                           BandCase{"red", ChartColor::red, palette().chartPink, palette().chartRed,
                                                    palette().chartRedFill}),
                         [](const auto &info) { return std::string(info.param.name); });

// Paints an item of 200 x 200 into a transparent image.
template <typename Item>
QImage paintInto(Item &item)
{
    // The size must be set before painting, because the charts derive their radii from it.
    item.setSize(QSizeF(200, 200));
    QImage image(200, 200, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Clearing it makes an alpha of 0 mean that nothing was
    // painted there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    // Painting must be finished before the image is handed back, as the painter still refers to
    // it.
    painter.end();
    return image;
}

// The point at `radius` from the centre, `degrees` clockwise from the top.
QPoint at(double radius, double degrees)
{
    // Image y grows downwards, so the cosine is subtracted: at(75, 90) is (175, 100), on the
    // right, and at(75, 180) is (100, 175), at the bottom.
    const double a = qDegreesToRadians(degrees);
    return QPoint(qRound(100 + radius * std::sin(a)), qRound(100 - radius * std::cos(a)));
}

// Colours of faint pixels lose precision: compare them premultiplied.
bool near(const QColor &actual, const QColor &expected, int tolerance = 3)
{
    // The expected colour decides which way to compare. At alpha 26, one premultiplied step is
    // about 10 in the plain channel, so a plain comparison within 3 could fail on rounding alone.
    if (expected.alpha() < 128) {
        const QRgb a = qPremultiply(actual.rgba());
        const QRgb e = qPremultiply(expected.rgba());
        return std::abs(qRed(a) - qRed(e)) <= tolerance && std::abs(qGreen(a) - qGreen(e)) <= tolerance
            && std::abs(qBlue(a) - qBlue(e)) <= tolerance && std::abs(qAlpha(a) - qAlpha(e)) <= tolerance;
    }
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

class CircularChartTest : public ::testing::Test {
protected:
    // Sets the stroke widths on which the radii in the tests are based; the tests then set the
    // progress, and one of them another band.
    CircularChartTest()
    {
        chart.setColors(palette());
        chart.setColor(ChartColor::green);
        chart.setStrokeWidth(30);
        chart.setOuterStrokeWidth(5);
    }

    CircularChart chart;
};

// Ring of radius (200 - 50) / 2 = 75, 30 wide; outer circle of radius 100, 5 wide.
TEST_F(CircularChartTest, PaintsTheOuterCircleTheBaseRingAndTheArcFromTheTop)
{
    // A quarter sweeps from 0 to 90 degrees, so 45 lies on the arc. 135 is well past its end: a
    // round cap with a radius of 15 reaches only about 11.5 degrees further along a ring of radius
    // 75.
    chart.setProgress(0.25);
    const QImage image = paintInto(chart);
    QColor outer = palette().chartGreenFill;
    outer.setAlphaF(0.6f);
    // The outer stroke is centred on radius 100, the image's edge, so only its inner half, from
    // 97.5, is visible; 99 lies within that.
    EXPECT_TRUE(near(image.pixelColor(at(99, 180)), outer)) << "outer circle";
    EXPECT_TRUE(near(image.pixelColor(at(75, 180)), palette().chartGreenFill)) << "base ring, not reached by the arc";
    // Only the alpha is checked, as the arc's colour varies along its gradient.
    EXPECT_EQ(image.pixelColor(at(75, 45)).alpha(), 255) << "arc";
    EXPECT_EQ(image.pixelColor(at(75, 135)).alpha(), palette().chartGreenFill.alpha()) << "past the arc's end";
    EXPECT_EQ(image.pixelColor(100, 100).alpha(), 0) << "the middle stays clear";
    // The ring covers radii 60 to 90, so 45 is in the hole.
    EXPECT_EQ(image.pixelColor(at(45, 45)).alpha(), 0) << "inside the ring";
}

TEST_F(CircularChartTest, TheArcRunsFromTheTealCornerToTheGreenOne)
{
    chart.setProgress(1);
    const QImage image = paintInto(chart);
    // The gradient runs from (150, 0) to (0, 150): the ring's right side is nearer its start.
    const QColor right = image.pixelColor(at(75, 90));
    const QColor left = image.pixelColor(at(75, 270));
    EXPECT_GT(right.blue(), left.blue() + 30) << "teal has more blue than green";
}

TEST_F(CircularChartTest, AFullSweepIsClosedByTheRoundCaps)
{
    chart.setProgress(1);
    const QImage image = paintInto(chart);
    // 6.28 radians leave a gap of about 0.18 degrees just left of the top, covered by the caps.
    for (double degrees : {-1.0, -0.2, 0.0, 0.2})
        EXPECT_EQ(image.pixelColor(at(75, degrees)).alpha(), 255) << degrees;
}

TEST_F(CircularChartTest, NoProgressShowsOnlyTheRings)
{
    chart.setProgress(0);
    const QImage image = paintInto(chart);
    // The top is included because a round cap drawn for an empty arc would leave a dot there.
    for (double degrees : {0.0, 90.0, 180.0, 270.0})
        EXPECT_TRUE(near(image.pixelColor(at(75, degrees)), palette().chartGreenFill)) << degrees;
}

TEST_F(CircularChartTest, TheBandChoosesTheColours)
{
    chart.setColor(ChartColor::red);
    chart.setProgress(0.5);
    const QImage image = paintInto(chart);
    // Half the progress covers the right side only, so the left still shows the plain base ring.
    EXPECT_TRUE(near(image.pixelColor(at(75, 270)), palette().chartRedFill));
    EXPECT_GT(image.pixelColor(at(75, 90)).red(), 200);
}

TEST_F(CircularChartTest, AChangeOnlyOfAnEqualValueIsNoChange)
{
    int changes = 0;
    // Connected after the fixture has set its values, so those are not counted. Only the first 0.5
    // differs from what the chart holds; the repeated 0.5, the same palette and the same band must
    // stay silent.
    QObject::connect(&chart, &CircularChart::inputsChanged, [&changes] { ++changes; });
    chart.setProgress(0.5);
    chart.setProgress(0.5);
    chart.setColors(palette());
    chart.setColorIndex(static_cast<int>(ChartColor::green));
    EXPECT_EQ(changes, 1);
}

TEST(WavesChartTest, PaintsThreeDiscsFainterOutwards)
{
    WavesChart waves;
    waves.setColors(palette());
    const QImage image = paintInto(waves);
    const QColor wave = palette().waves;
    // Layers over transparent: 0.1, then 0.2 over it, then 0.4 over both.
    const auto expected = [&wave](double alpha) {
        QColor c = wave;
        c.setAlphaF(float(alpha));
        return c;
    };
    EXPECT_TRUE(near(image.pixelColor(at(90, 30)), expected(0.1)))
        << image.pixelColor(at(90, 30)).name(QColor::HexArgb).toStdString();
    // What shows through is multiplied layer by layer: 1 - 0.9 * 0.8 = 0.28 here, and 1 - 0.9 *
    // 0.8 * 0.6 = 0.568 in the middle.
    EXPECT_TRUE(near(image.pixelColor(at(60, 30)), expected(1 - 0.9 * 0.8)));
    EXPECT_TRUE(near(image.pixelColor(100, 100), expected(1 - 0.9 * 0.8 * 0.6)));
    // (2, 2) is about 139 from the centre, beyond the reach of a disc that fits the item.
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0) << "outside the largest disc";
}

class ChartLabelsTest : public testing::QmlFixture {};

TEST_F(ChartLabelsTest, TheRingShowsThePercentAndTheCounts)
{
    // With a total of 0 the labels must still read as plain zeros, not as blank text.
    const auto item = create("import QtQuick\nimport Tavrimo\nCircularChartWithLabel { width: 250; height: 250; "
                             "progressPercent: 0; completedCount: 0; totalCount: 0 }");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->findChild<QQuickItem *>(QStringLiteral("percentText"))->property("text").toString(), "0");
    EXPECT_EQ(item->findChild<QQuickItem *>(QStringLiteral("countText"))->property("text").toString(), "0/0");
}

} // namespace
} // namespace tavrimo
