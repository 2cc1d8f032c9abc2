#pragma once

#include "app/platform/web_engine_sandbox.h"
#include "infrastructure/network_probe.h"

#include <QByteArray>
#include <QString>

namespace tavrimo {

// The static configuration of the application. Release values come from the build;
// tests make their own (hosts on 127.0.0.1, their own keys).
struct StaticConfig {
    QString contentHost;
    QString apiHost;
    // The checklist articles are shown in the application from this host alone, over https.
    QString articlesHost;
    // Where the engine cannot start, the articles viewer says so instead of taking the process down.
    bool webEngineCanStart = webEngineCanStartHere();
    QString crashEndpoint;
    QByteArray databasePassphrase;
    QByteArray contentKey; // 16 bytes
    QByteArray contentIv; // 16 bytes
    QByteArray practiceKey; // 64 bytes
    QString extraCaFile; // a PEM trusted like the shipped certificate; empty for none
    // Where the internet check connects; tests point it at their own server.
    QList<NetworkProbe> networkProbes = publicNameServers();
    // The profile's support pages.
    QString faqAddress = QStringLiteral("https://tavrimo.ru/faq");
    QString communityAddress = QStringLiteral("https://vk.com/tavrimo");
    // The site of the terms of use and the privacy policy.
    QString documentsSite = QStringLiteral("https://tavrimo.ru");

    static StaticConfig fromBuild();
};

} // namespace tavrimo
