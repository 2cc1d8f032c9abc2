/*
 * Checks the address that UrlProvider builds for a task picture from the content host and a
 * picture name. The name must end up as one percent-encoded path segment, with an extension chosen
 * from the name itself.
 */
#include "data/web/app_settings.h"
#include "data/web/url_provider.h"

#include <gtest/gtest.h>

using namespace tavrimo;

namespace {

TEST(UrlProviderTest, TaskImageAddresses)
{
    const UrlProvider provider(AppSettings(QStringLiteral("content.example")));
    const QString root = QStringLiteral("https://content.example/tavrimo/tasks-images/");
    struct Case {
        QString name;
        QString file;
    };
    // The lower-case prefix "table" selects .png; "ecg_table_2" and "Table_3" fall to .jpg. The
    // name ".." becomes "...jpg", which is no dot segment.
    const Case cases[] = {
        {QStringLiteral("table_1"), QStringLiteral("table_1.png")},
        {QStringLiteral("table"), QStringLiteral("table.png")},
        {QStringLiteral("ecg_table_2"), QStringLiteral("ecg_table_2.jpg")},
        {QStringLiteral("Table_3"), QStringLiteral("Table_3.jpg")},
        {QStringLiteral("рентген 1"), QStringLiteral("%D1%80%D0%B5%D0%BD%D1%82%D0%B3%D0%B5%D0%BD%201.jpg")},
        {QStringLiteral("../../secret"), QStringLiteral("..%2F..%2Fsecret.jpg")},
        {QStringLiteral("a?b#c"), QStringLiteral("a%3Fb%23c.jpg")},
        {QStringLiteral(".."), QStringLiteral("...jpg")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(provider.taskImageUrl(c.name), root + c.file) << qPrintable(c.name);
}

} // namespace
