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

    const QString &host() const { return host_; }
    const QString &baseUrl() const { return baseUrl_; }
    const QString &practiceUrl() const { return practiceUrl_; }
    const QString &tasksUrl() const { return tasksUrl_; }
    const QString &velmoraUrl() const { return velmoraUrl_; }
    const QString &tasksImages() const { return tasksImages_; }

private:
    QString host_;
    QString baseUrl_;
    QString practiceUrl_;
    QString tasksUrl_;
    QString velmoraUrl_;
    QString tasksImages_;
};

} // namespace tavrimo
