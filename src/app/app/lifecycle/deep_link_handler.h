#pragma once

#include <QString>
#include <optional>

namespace tavrimo {

class StreakRouter;

// Holds an application link until the home page allows navigation, then opens the screen it
// names. Only "tavrimo://streak" names a screen; every other link is dropped.
class DeepLinkHandler {
public:
    explicit DeepLinkHandler(StreakRouter &streakRouter);

    // No link source is attached on the desktop.
    void init() { m_initialised = true; }
    bool isInitialised() const { return m_initialised; }

    void enableNavigation();
    void disableNavigation() { m_navigationEnabled = false; }
    bool isNavigationEnabled() const { return m_navigationEnabled; }

    // A link from the platform; it waits while navigation is disabled.
    void handleLink(QString link);
    void dispose() { m_pendingLink.reset(); }

private:
    void flush();

    StreakRouter &m_streakRouter;
    std::optional<QString> m_pendingLink;
    bool m_navigationEnabled = false;
    bool m_initialised = false;
};

} // namespace tavrimo
