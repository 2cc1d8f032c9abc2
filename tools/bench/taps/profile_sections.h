#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QQmlEngine;

namespace tavrimo {
class ProfileHolders;
}

// The parts of the Профиль tab's large body, each made alone from the tab's own views over its holders at the
// width it has in the tab: the account box, the specialty's facts, the learning progress, the settings and support
// grids, one tile, a heading and the whole body. Also counts what each part makes: objects and items.
class ProfileSections {
public:
    struct Section {
        std::string name;
        std::shared_ptr<QQmlComponent> component;
    };

    // `grid` is the shown settings grid of the visited tab: it gives the widths.
    ProfileSections(QQmlEngine &engine, tavrimo::ProfileHolders &holders, const QQuickItem &grid);

    const std::vector<Section> &all() const { return m_sections; }
    // Makes the part and shows it over the window's content, noting how long the making took.
    std::unique_ptr<QQuickItem> make(const Section &section, QQuickItem &content);
    // Notes what the made part holds.
    void count(const Section &section, const QQuickItem &made);
    // What each part holds and its median making time.
    void print() const;

private:
    struct Counts {
        int objects = 0;
        int items = 0;
        std::vector<double> makingMs;
    };

    void add(const std::string &name, const QString &view);

    QQmlEngine &m_engine;
    tavrimo::ProfileHolders &m_holders;
    qreal m_bodyWidth = 0;
    qreal m_columnWidth = 0;
    std::vector<Section> m_sections;
    std::map<std::string, Counts> m_counts;
};
