#include "data/repositories/course_download_runs.h"
#include "support/test_gate.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tavrimo;
using testing_support::TestGate;

namespace {

// The application closes while a download waits: the repository running it goes first, and the source
// the download waits on goes after it. The run must touch nothing of the repository (the address
// sanitizer build sees the read it once made) and tell its listeners nothing.
TEST(CourseDownloadRunsTest, ARunAbandonedAfterItsOwnerIsGoneTouchesNothingAndReportsNothing)
{
    auto source = std::make_unique<TestGate>();
    auto runs = std::make_unique<CourseDownloadRuns>();
    std::vector<CourseDownloadEvent> heard;
    const Subscription listening =
        runs->stream(CourseId{QStringLiteral("cardiology")},
                     [gate = source.get()](std::shared_ptr<CourseDownloadRun>) { return gate->passage(); })
            .subscribe([&heard](const CourseDownloadEvent &event) { heard.push_back(event); });

    runs.reset();
    source.reset();
    QCoreApplication::processEvents();

    EXPECT_TRUE(heard.empty());
}

} // namespace
