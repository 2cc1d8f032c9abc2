#pragma once

#include <QString>

namespace tavrimo {

// Where content is downloaded from and which platform switches apply. Built once from the
// content host; tests build their own with the fake server's host.
class AppSettings {
public:
    // `host` is a host name or "address:port".
    explicit AppSettings(QString host);

    static constexpr bool isDesktop = true;
    static constexpr bool isAnalyticsEnabled = false;
    static constexpr bool isNeedShowOnboarding = false;

    const QString &host() const { return m_host; }
    const QString &baseUrl() const { return m_baseUrl; }
    const QString &practiceUrl() const { return m_practiceUrl; }
    const QString &tasksUrl() const { return m_tasksUrl; }
    const QString &velmoraUrl() const { return m_velmoraUrl; }
    const QString &tasksImages() const { return m_tasksImages; }

private:
    QString m_host;
    QString m_baseUrl;
    QString m_practiceUrl;
    QString m_tasksUrl;
    QString m_velmoraUrl;
    QString m_tasksImages;
};

} // namespace tavrimo
