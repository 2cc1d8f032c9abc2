#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace tavrimo {

struct AdditionalColors {
    Q_GADGET
    QML_VALUE_TYPE(additionalColors)
    Q_PROPERTY(QColor lightGreen MEMBER lightGreen CONSTANT)
    Q_PROPERTY(QColor lightBlue MEMBER lightBlue CONSTANT)
    Q_PROPERTY(QColor lightYellow MEMBER lightYellow CONSTANT)
    Q_PROPERTY(QColor red MEMBER red CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
    Q_PROPERTY(QColor grey MEMBER grey CONSTANT)
    Q_PROPERTY(QColor beige MEMBER beige CONSTANT)
public:
    QColor lightGreen, lightBlue, lightYellow, red, blue, green, grey, beige;
    bool operator==(const AdditionalColors &) const = default;
};

struct BackgroundColors {
    Q_GADGET
    QML_VALUE_TYPE(backgroundColors)
    Q_PROPERTY(QColor page MEMBER page CONSTANT)
    Q_PROPERTY(QColor card MEMBER card CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor dialog MEMBER dialog CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(QColor disabled MEMBER disabled CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor info MEMBER info CONSTANT)
public:
    QColor page, card, divider, dialog, scrim, disabled, success, error, info;
    bool operator==(const BackgroundColors &) const = default;
};

struct TextColors {
    Q_GADGET
    QML_VALUE_TYPE(textColors)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor hint MEMBER hint CONSTANT)
    Q_PROPERTY(QColor link MEMBER link CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor highlight MEMBER highlight CONSTANT)
public:
    QColor primary, secondary, hint, link, onPrimary, error, success, highlight;
    bool operator==(const TextColors &) const = default;
};

struct ResultsScreenColors {
    Q_GADGET
    QML_VALUE_TYPE(resultsScreenColors)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor cardText MEMBER cardText CONSTANT)
    Q_PROPERTY(QColor buttonContent MEMBER buttonContent CONSTANT)
    Q_PROPERTY(QColor buttonBackground MEMBER buttonBackground CONSTANT)
    Q_PROPERTY(QColor cardBackground MEMBER cardBackground CONSTANT)
    Q_PROPERTY(QColor deepBlue MEMBER deepBlue CONSTANT)
    Q_PROPERTY(QColor gradientTop MEMBER gradientTop CONSTANT)
    Q_PROPERTY(QColor gradientBottom MEMBER gradientBottom CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor waves MEMBER waves CONSTANT)
    Q_PROPERTY(QColor chartPink MEMBER chartPink CONSTANT)
    Q_PROPERTY(QColor chartRed MEMBER chartRed CONSTANT)
    Q_PROPERTY(QColor chartRedFill MEMBER chartRedFill CONSTANT)
    Q_PROPERTY(QColor chartYellow MEMBER chartYellow CONSTANT)
    Q_PROPERTY(QColor chartOrange MEMBER chartOrange CONSTANT)
    Q_PROPERTY(QColor chartYellowFill MEMBER chartYellowFill CONSTANT)
    Q_PROPERTY(QColor chartTeal MEMBER chartTeal CONSTANT)
    Q_PROPERTY(QColor chartGreen MEMBER chartGreen CONSTANT)
    Q_PROPERTY(QColor chartGreenFill MEMBER chartGreenFill CONSTANT)
public:
    QColor text, cardText, buttonContent, buttonBackground, cardBackground, deepBlue, gradientTop, gradientBottom,
        divider, waves, chartPink, chartRed, chartRedFill, chartYellow, chartOrange, chartYellowFill, chartTeal,
        chartGreen, chartGreenFill;
    bool operator==(const ResultsScreenColors &) const = default;
};

struct BottomBarColors {
    Q_GADGET
    QML_VALUE_TYPE(bottomBarColors)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor selectedLabel MEMBER selectedLabel CONSTANT)
    Q_PROPERTY(QColor indicator MEMBER indicator CONSTANT)
    Q_PROPERTY(QColor selectedIcon MEMBER selectedIcon CONSTANT)
public:
    QColor background, selectedLabel, indicator, selectedIcon;
    bool operator==(const BottomBarColors &) const = default;
};

struct StreakColors {
    Q_GADGET
    QML_VALUE_TYPE(streakColors)
    Q_PROPERTY(QColor counterText MEMBER counterText CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor inkAlt MEMBER inkAlt CONSTANT)
    Q_PROPERTY(QColor emptyDayText MEMBER emptyDayText CONSTANT)
public:
    QColor counterText, blue, ink, inkAlt, emptyDayText;
    bool operator==(const StreakColors &) const = default;
};

// The palette of one darkness. Views read it through ThemeAccessor.colors.
struct AppColors {
    Q_GADGET
    QML_VALUE_TYPE(appColors)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor appBar MEMBER appBar CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(tavrimo::AdditionalColors additional MEMBER additional CONSTANT)
    Q_PROPERTY(tavrimo::BackgroundColors background MEMBER background CONSTANT)
    Q_PROPERTY(tavrimo::TextColors text MEMBER text CONSTANT)
    Q_PROPERTY(tavrimo::ResultsScreenColors resultsScreen MEMBER resultsScreen CONSTANT)
    Q_PROPERTY(tavrimo::BottomBarColors bottomBar MEMBER bottomBar CONSTANT)
    Q_PROPERTY(tavrimo::StreakColors streak MEMBER streak CONSTANT)
public:
    QColor primary, appBar, accent;
    AdditionalColors additional;
    BackgroundColors background;
    TextColors text;
    ResultsScreenColors resultsScreen;
    BottomBarColors bottomBar;
    StreakColors streak;
    bool operator==(const AppColors &) const = default;

    static const AppColors &light();
    static const AppColors &dark();

    // Every colour moved the fraction t of the way from `from` to `to` (t in 0..1).
    static AppColors lerp(const AppColors &from, const AppColors &to, double t);

    // The colour of a role written as "group.name" or "name" ("background.page"); invalid when unknown.
    QColor role(const QString &path) const;
};

} // namespace tavrimo
