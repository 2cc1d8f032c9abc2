#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "practice/screens/stations/practice_main_cubit.h"

#include <QDir>
#include <QFile>

namespace e2e {
namespace {

// An install killed while it commits leaves the practice file it stored first, and no course; a write killed
// half-way leaves its temporary file. The next start removes both, and nothing of the installed course.
TEST_F(EndToEndTest, WhatAnInstallKilledBeforeItsCommitLeftIsRemovedAtTheNextStart)
{
    QString practiceFolder;
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        practiceFolder = QDir(first.services().cacheFolder()).filePath(QStringLiteral("practice"));
    }
    const QDir folder(practiceFolder);
    const QString installed = QStringLiteral("practice_cardiology.bin");
    ASSERT_TRUE(QFile::copy(folder.filePath(installed), folder.filePath(QStringLiteral("practice_neurology.bin"))));
    ASSERT_TRUE(QFile::copy(folder.filePath(installed), folder.filePath(installed + QStringLiteral(".Xy12Zw"))));

    AppSession restarted(options());
    restarted.start();
    tavrimo::Route &home = restarted.waitForPage(QStringLiteral("HomePageView"));
    waitUntil([&] { return folder.entryList(QDir::Files) == QStringList{installed}; },
              QStringLiteral("the leftovers' removal"));
    restarted.click(QStringLiteral("Практика"));
    auto &tab = restarted.waitForHolderInPage<tavrimo::PracticeMainCubit>(home, QStringLiteral("the practice tab"));
    waitUntil([&] { return !tab.items().isEmpty(); }, QStringLiteral("the installed course's practice"));
    EXPECT_TRUE(restarted.qmlWarnings().isEmpty()) << restarted.qmlWarnings().join(u'\n').toStdString();
}

} // namespace
} // namespace e2e
