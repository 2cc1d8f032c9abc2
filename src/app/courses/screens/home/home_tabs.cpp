/*
 * Gives each home tab its icon and label; profile shares the final return with values outside the
 * enum.
 */
#include "courses/screens/home/home_tabs.h"

namespace tavrimo {

HomeTabAppearance homeTabAppearance(HomePages page)
{
    // Only the file's base name is passed in: "tests" becomes qrc:/assets/bottom_bar/tests.svg.
    const auto icon = [](const char *name) {
        return QUrl(QStringLiteral("qrc:/assets/bottom_bar/") + QLatin1StringView(name) + QStringLiteral(".svg"));
    };
    switch (page) {
    case HomePages::tests:
        return {icon("tests"), QStringLiteral("Тесты")};
    case HomePages::modes:
        return {icon("modes"), QStringLiteral("Режимы")};
    case HomePages::practice:
        return {icon("practice"), QStringLiteral("Практика")};
    case HomePages::tasks:
        return {icon("tasks"), QStringLiteral("Задачи")};
    case HomePages::profile:
        break;
    }
    return {icon("profile"), QStringLiteral("Профиль")};
}

} // namespace tavrimo
