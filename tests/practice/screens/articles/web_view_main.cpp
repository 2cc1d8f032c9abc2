#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The browser engine deletes one of its own objects (when a web view's contents go) with the size of a smaller
// type than it made it with, which the address sanitizer reports as a new-delete type mismatch. That is inside
// QtWebEngine, not ours; only this executable loads it, so only it leaves that one check off.
extern "C" __attribute__((visibility("default"), used)) const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

// What the browser engine keeps until the process ends, and the application fonts' fontconfig patterns, which
// Qt no longer frees once the engine has set up its own fonts; each seen only in this executable.
extern "C" __attribute__((visibility("default"), used)) const char *__lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:QFontconfigDatabase::addApplicationFont\n";
}
#endif

int main(int argc, char **argv)
{
    // The web engine refuses to run as root with its sandbox on, and the tests may run as root.
    // Set for the tests alone, never in the program.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // As the program's own start does.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("TavrimoTests"));
    QGuiApplication::setApplicationName(QStringLiteral("TavrimoWebViewTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
