/*
 * Builds each part of the profile's body as a small QML component, makes it on demand over a
 * window's content, and gathers making times and object counts. The constructor takes the sizes
 * from the items around the live grid and compiles the parts through add, so the time taken in
 * make covers creation and parenting but no compiling. make and count write to m_counts under the
 * section's name and print looks it up there with at, so a section that went through neither makes
 * print throw.
 */
#include "profile_sections.h"

#include "courses/screens/profile/profile_holders.h"
#include "tap_timer.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

// The search starts at the parent, so the item itself never matches. className is a C++
// meta-object name, and inherits accepts subclasses of it too. Running out of parents throws,
// which lets the caller dereference the result unchecked.
const QQuickItem *ancestorOf(const QQuickItem &item, const char *className)
{
    for (const QQuickItem *around = item.parentItem(); around; around = around->parentItem()) {
        if (around->inherits(className))
            return around;
    }
    throw std::runtime_error(std::string("no ") + className + " around the profile's grid");
}

// Depth first with the root included; the first match in child order wins, and null means the name
// is absent.
const QQuickItem *namedIn(const QQuickItem &root, const QString &name)
{
    if (root.objectName() == name)
        return &root;
    for (const QQuickItem *child : root.childItems()) {
        if (const QQuickItem *found = namedIn(*child, name))
            return found;
    }
    return nullptr;
}

// Every object under `root` through both trees: handlers and attached objects hang on the object tree, items made
// by repeaters on the item tree.
void collect(const QObject *root, QSet<const QObject *> &seen)
{
    // An item is often both the object child and the visual child of one parent, so without this
    // check it would be walked twice.
    if (seen.contains(root))
        return;
    seen.insert(root);
    for (const QObject *child : root->children())
        collect(child, seen);
    if (const auto *item = qobject_cast<const QQuickItem *>(root)) {
        for (const QQuickItem *child : item->childItems())
            collect(child, seen);
    }
}

} // namespace

ProfileSections::ProfileSections(QQmlEngine &engine, tavrimo::ProfileHolders &holders, const QQuickItem &grid)
    : m_engine(engine),
      m_holders(holders)
{
    // The flickable around the grid stands for the whole body: the account box is looked up in it,
    // and it gives the last part its size and insets.
    const QQuickItem &body = *ancestorOf(grid, "QQuickFlickable");
    const QQuickItem *account = namedIn(body, QStringLiteral("accountBox"));
    if (!account)
        throw std::runtime_error("no account box in the profile");
    // Widths go into the QML text as plain numbers, so the parts keep the sizes read here and do
    // not follow a later resize.
    const QString column = QString::number(grid.width());
    const QString half = QString::number(account->width());
    add("account box",
        QStringLiteral("UserInfoBox { width: %1; large: true; cubit: root.holders.userInfo }").arg(half));
    add("specialty facts",
        QStringLiteral("CourseStatsList { width: %1; cubit: root.holders.courseStatistic }").arg(half));
    add("learning progress",
        QStringLiteral("ProfileProgressCard { width: %1; cubit: root.holders.learningProgress }").arg(column));
    add("settings grid",
        QStringLiteral("ProfileTileGrid { width: %1; tiles: root.holders.profile.settingsTiles }").arg(column));
    add("support grid",
        QStringLiteral("ProfileTileGrid { width: %1; tiles: root.holders.profile.supportTiles }").arg(column));
    // A tile gets half of what is left after 12 is taken off: a grid 812 wide gives (812 - 12) / 2
    // = 400.
    add("one tile",
        QStringLiteral("ProfileRowTile { width: %1; tile: root.holders.profile.settingsTiles[0] }")
            .arg((grid.width() - 12) / 2));
    add("heading", QStringLiteral("ProfileSectionTitle { width: %1; large: true; text: \"Настройки\" }").arg(column));
    add("body",
        QStringLiteral("ProfileBodyLarge { width: %1; height: %2; topInset: %3; sideInset: %4; "
                       "holders: root.holders }")
            .arg(body.width())
            .arg(body.height())
            .arg(body.property("topInset").toReal())
            .arg(body.property("sideInset").toReal()));
}

void ProfileSections::add(const std::string &name, const QString &view)
{
    // A QQmlComponent can be neither copied nor moved, so the section holds it through a pointer.
    auto component = std::make_shared<QQmlComponent>(&m_engine);
    // The wrapper gives root.holders in the view something to refer to. As the property is
    // required, make has to pass it at creation.
    const QString source = QStringLiteral("import QtQuick\n"
                                          "import Tavrimo.Courses\n"
                                          "Item {\n"
                                          "    id: root\n"
                                          "    required property ProfileHolders holders\n"
                                          "    %1\n"
                                          "}\n")
                               .arg(view);
    component->setData(source.toUtf8(), QUrl(QStringLiteral("bench:/ProfileSection.qml")));
    if (component->isError())
        throw std::runtime_error(name + ": " + component->errorString().toStdString());
    m_sections.push_back({name, std::move(component)});
}

// The caller owns the result. setParentItem sets only the visual parent, so destroying the
// returned pointer is what takes the part off the window.
std::unique_ptr<QQuickItem> ProfileSections::make(const Section &section, QQuickItem &content)
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(section.component->createWithInitialProperties(
        {{QStringLiteral("holders"), QVariant::fromValue<QObject *>(&m_holders)}})));
    if (!item)
        throw std::runtime_error(section.name + ": " + section.component->errorString().toStdString());
    // Stacks the part above siblings with a lower z, so it is drawn over the page already there.
    item->setZ(1000);
    item->setParentItem(&content);
    m_counts[section.name].makingMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return item;
}

// Each call replaces the section's earlier numbers, while makingMs grows with every make. The
// wrapper comes off both totals: 12 objects, 7 of them items, are noted as 11 and 6.
void ProfileSections::count(const Section &section, const QQuickItem &made)
{
    QSet<const QObject *> seen;
    collect(&made, seen);
    int items = 0;
    for (const QObject *object : seen)
        items += qobject_cast<const QQuickItem *>(object) != nullptr;
    // Less the bench's own root.
    Counts &counts = m_counts[section.name];
    counts.objects = int(seen.size()) - 1;
    counts.items = items - 1;
}

void ProfileSections::print() const
{
    std::printf("%-38s %8s %8s %9s %9s\n", "made alone (ms: median, worst)", "objects", "items", "making", "worst");
    for (const Section &section : m_sections) {
        const Counts &counts = m_counts.at(section.name);
        std::printf("profile section, %-21s %8d %8d %9.2f %9.2f\n", section.name.c_str(), counts.objects, counts.items,
                    median(counts.makingMs), worst(counts.makingMs));
    }
}
