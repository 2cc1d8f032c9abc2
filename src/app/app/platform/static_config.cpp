/*
 * Copies the build's constants into a StaticConfig, reading the hosts as UTF-8 and the keys and IV
 * from hex.
 */
#include "app/platform/static_config.h"

#include "build_settings.h"

namespace tavrimo {

StaticConfig StaticConfig::fromBuild()
{
    // Members not named here, such as networkProbes, keep their defaults; designators must follow
    // the struct's declaration order.
    return StaticConfig{
        .contentHost = QString::fromUtf8(build::kContentHost),
        .apiHost = QString::fromUtf8(build::kApiHost),
        .articlesHost = QString::fromUtf8(build::kArticlesHost),
        .crashEndpoint = QString::fromUtf8(build::kCrashEndpoint),
        .databasePassphrase = QByteArray(build::kDatabasePassphrase),
        .contentKey = QByteArray::fromHex(build::kContentKeyHex),
        .contentIv = QByteArray::fromHex(build::kContentIvHex),
        .practiceKey = QByteArray::fromHex(build::kPracticeKeyHex),
        .extraCaFile = QString::fromUtf8(build::kExtraCaFile),
    };
}

} // namespace tavrimo
