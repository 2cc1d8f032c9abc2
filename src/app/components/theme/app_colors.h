/*
 * Describes a palette as a tree of Qt value types: AppColors holds a few colours of its own and
 * the groups, each a gadget of QColor members. Every colour is listed twice, as a member that C++
 * uses and as a Q_PROPERTY of the same name, through which QML, lerp and role reach it. Both lists
 * must grow together, along with the values in light() and dark(). The defaulted comparisons take
 * in a new member by themselves.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace tavrimo {

// lightGreen, red and green have the same value in both palettes; the other tints differ.
struct AdditionalColors {
    // Q_GADGET gives the struct a meta-object without making it a QObject, so it stays copyable;
    // lerpGadget needs that to copy a group, change the copy and write it back.
    Q_GADGET
    QML_VALUE_TYPE(additionalColors)
    Q_PROPERTY(QColor lightGreen MEMBER lightGreen)
    Q_PROPERTY(QColor lightBlue MEMBER lightBlue)
    Q_PROPERTY(QColor lightYellow MEMBER lightYellow)
    Q_PROPERTY(QColor red MEMBER red)
    Q_PROPERTY(QColor blue MEMBER blue)
    Q_PROPERTY(QColor green MEMBER green)
    Q_PROPERTY(QColor grey MEMBER grey)
    Q_PROPERTY(QColor beige MEMBER beige)
public:
    QColor lightGreen, lightBlue, lightYellow, red, blue, green, grey, beige;
    bool operator==(const AdditionalColors &) const = default;
};

// Some names here, such as error and success, also exist in TextColors with other values, so a
// role path needs its group: "background.error" is not "text.error".
struct BackgroundColors {
    Q_GADGET
    QML_VALUE_TYPE(backgroundColors)
    Q_PROPERTY(QColor page MEMBER page)
    Q_PROPERTY(QColor card MEMBER card)
    Q_PROPERTY(QColor divider MEMBER divider)
    Q_PROPERTY(QColor dialog MEMBER dialog)
    Q_PROPERTY(QColor scrim MEMBER scrim)
    Q_PROPERTY(QColor disabled MEMBER disabled)
    Q_PROPERTY(QColor success MEMBER success)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor info MEMBER info)
    Q_PROPERTY(QColor searchPill MEMBER searchPill)
    Q_PROPERTY(QColor imageViewer MEMBER imageViewer)
    Q_PROPERTY(QColor imagePlaceholder MEMBER imagePlaceholder)
    Q_PROPERTY(QColor loadingOverlay MEMBER loadingOverlay)
    Q_PROPERTY(QColor loadingShadow MEMBER loadingShadow)
public:
    // These differ between the palettes. scrim is translucent in both, so how it looks depends on
    // what lies under it.
    QColor page, card, divider, dialog, scrim, disabled, success, error, info;
    // Fixed in both darknesses: the pill on the header, the dark backdrop of a zoomed image, the box of an
    // image that is not there, the veil over the window while something loads and the spinner box's shadow.
    QColor searchPill, imageViewer, imagePlaceholder, loadingOverlay, loadingShadow;
    bool operator==(const BackgroundColors &) const = default;
};

struct TextColors {
    Q_GADGET
    QML_VALUE_TYPE(textColors)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor hint MEMBER hint)
    Q_PROPERTY(QColor link MEMBER link)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor success MEMBER success)
    Q_PROPERTY(QColor highlight MEMBER highlight)
    Q_PROPERTY(QColor searchPill MEMBER searchPill)
    Q_PROPERTY(QColor contentLink MEMBER contentLink)
    Q_PROPERTY(QColor imageFailure MEMBER imageFailure)
public:
    // highlight is translucent, with alpha 0x33 in light and 0x66 in dark. Written out without its
    // alpha, as QColor::HexRgb does, it would become a solid block.
    QColor primary, secondary, hint, link, onPrimary, error, success, highlight;
    // Fixed in both darknesses: the search pill's text, links inside content texts and the failure text
    // on an image's placeholder.
    QColor searchPill, contentLink, imageFailure;
    bool operator==(const TextColors &) const = default;
};

// The chart colours and text are the same in both palettes, so a change of darkness moves only the
// rest.
struct ResultsScreenColors {
    Q_GADGET
    QML_VALUE_TYPE(resultsScreenColors)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor cardText MEMBER cardText)
    Q_PROPERTY(QColor buttonContent MEMBER buttonContent)
    Q_PROPERTY(QColor buttonBackground MEMBER buttonBackground)
    Q_PROPERTY(QColor cardBackground MEMBER cardBackground)
    Q_PROPERTY(QColor deepBlue MEMBER deepBlue)
    Q_PROPERTY(QColor gradientTop MEMBER gradientTop)
    Q_PROPERTY(QColor gradientBottom MEMBER gradientBottom)
    Q_PROPERTY(QColor divider MEMBER divider)
    Q_PROPERTY(QColor waves MEMBER waves)
    Q_PROPERTY(QColor chartPink MEMBER chartPink)
    Q_PROPERTY(QColor chartRed MEMBER chartRed)
    Q_PROPERTY(QColor chartRedFill MEMBER chartRedFill)
    Q_PROPERTY(QColor chartYellow MEMBER chartYellow)
    Q_PROPERTY(QColor chartOrange MEMBER chartOrange)
    Q_PROPERTY(QColor chartYellowFill MEMBER chartYellowFill)
    Q_PROPERTY(QColor chartTeal MEMBER chartTeal)
    Q_PROPERTY(QColor chartGreen MEMBER chartGreen)
    Q_PROPERTY(QColor chartGreenFill MEMBER chartGreenFill)
public:
    // The three Fill colours carry alpha 0x80, about half opaque. Each is set on its own and not
    // derived from the chart colour it is named after, so changing one leaves the other.
    QColor text, cardText, buttonContent, buttonBackground, cardBackground, deepBlue, gradientTop, gradientBottom,
        divider, waves, chartPink, chartRed, chartRedFill, chartYellow, chartOrange, chartYellowFill, chartTeal,
        chartGreen, chartGreenFill;
    bool operator==(const ResultsScreenColors &) const = default;
};

// selectedLabel and selectedIcon hold equal values within each palette but are separate roles, so
// both need changing to stay alike.
struct BottomBarColors {
    Q_GADGET
    QML_VALUE_TYPE(bottomBarColors)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor selectedLabel MEMBER selectedLabel)
    Q_PROPERTY(QColor indicator MEMBER indicator)
    Q_PROPERTY(QColor selectedIcon MEMBER selectedIcon)
public:
    QColor background, selectedLabel, indicator, selectedIcon;
    bool operator==(const BottomBarColors &) const = default;
};

// ink and inkAlt equal each other in both palettes; blue also stays the same, while counterText
// and emptyDayText change.
struct StreakColors {
    Q_GADGET
    QML_VALUE_TYPE(streakColors)
    Q_PROPERTY(QColor counterText MEMBER counterText)
    Q_PROPERTY(QColor blue MEMBER blue)
    Q_PROPERTY(QColor ink MEMBER ink)
    Q_PROPERTY(QColor inkAlt MEMBER inkAlt)
    Q_PROPERTY(QColor emptyDayText MEMBER emptyDayText)
public:
    QColor counterText, blue, ink, inkAlt, emptyDayText;
    bool operator==(const StreakColors &) const = default;
};

// The start-up error view's greys: it is shown before any appearance is known, so both palettes agree.
struct StartupErrorColors {
    Q_GADGET
    QML_VALUE_TYPE(startupErrorColors)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor title MEMBER title)
    Q_PROPERTY(QColor message MEMBER message)
    Q_PROPERTY(QColor folder MEMBER folder)
    Q_PROPERTY(QColor details MEMBER details)
public:
    // A new value has to go into both palettes alike, or the view would depend on which one is in
    // use.
    QColor background, title, message, folder, details;
    bool operator==(const StartupErrorColors &) const = default;
};

// The palette of one darkness. Views read it through ThemeAccessor.colors.
struct AppColors {
    // Group properties are declared with the namespace, since moc records a type's name as it is
    // written.
    Q_GADGET
    QML_VALUE_TYPE(appColors)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor appBar MEMBER appBar)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(tavrimo::AdditionalColors additional MEMBER additional)
    Q_PROPERTY(tavrimo::BackgroundColors background MEMBER background)
    Q_PROPERTY(tavrimo::TextColors text MEMBER text)
    Q_PROPERTY(tavrimo::ResultsScreenColors resultsScreen MEMBER resultsScreen)
    Q_PROPERTY(tavrimo::BottomBarColors bottomBar MEMBER bottomBar)
    Q_PROPERTY(tavrimo::StreakColors streak MEMBER streak)
    Q_PROPERTY(tavrimo::StartupErrorColors startupError MEMBER startupError)
public:
    // role("primary") finds the colour here, and role("text.primary") the one in text.
    QColor primary, appBar, accent;
    AdditionalColors additional;
    BackgroundColors background;
    TextColors text;
    ResultsScreenColors resultsScreen;
    BottomBarColors bottomBar;
    StreakColors streak;
    StartupErrorColors startupError;
    // Compares the groups through their own operators, so two palettes are equal only when each
    // colour matches.
    bool operator==(const AppColors &) const = default;

    // Both functions return a reference to a constant shared palette; copy it to alter a colour.
    static const AppColors &light();
    static const AppColors &dark();

    // Every colour moved the fraction t of the way from `from` to `to` (t in 0..1).
    static AppColors lerp(const AppColors &from, const AppColors &to, double t);

    // The colour of a role written as "group.name" or "name" ("background.page"); invalid when unknown.
    QColor role(const QString &path) const;
};

} // namespace tavrimo
