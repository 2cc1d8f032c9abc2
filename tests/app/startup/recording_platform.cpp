/*
 * Writes the start-up calls down as text in calls and serves key-value boxes kept in memory. Both
 * ways of opening a box end in box(), which creates the box on the first request and returns the
 * same one afterwards, so what one opening wrote the next can read.
 */
#include "recording_platform.h"

#include <stdexcept>

namespace testing_support {

QCoro::Task<QString> RecordingPlatform::documentsFolder()
{
    calls << QStringLiteral("documentsFolder");
    co_return QString(m_documents); // a copy: co_return would move the member out
}

QCoro::Task<> RecordingPlatform::initKeyValueStore()
{
    calls << QStringLiteral("initKeyValueStore");
    co_return;
}

QCoro::Task<tavrimo::KeyValueBox *> RecordingPlatform::openBox(QString name)
{
    // Written down before the possible failure, so the list also shows the attempt that threw.
    calls << QStringLiteral("openBox ") + name;
    if (name == failOpeningBox)
        throw std::runtime_error("box cannot be opened");
    co_return box(name);
}

void RecordingPlatform::registerRecordAdapter(tavrimo::AnyRecordAdapter adapter)
{
    calls << QStringLiteral("registerRecordAdapter %1").arg(adapter.typeId);
}

QCoro::Task<tavrimo::KeyValueBox *> RecordingPlatform::openTypedBox(QString name, tavrimo::AnyRecordAdapter adapter)
{
    calls << QStringLiteral("openTypedBox %1 %2").arg(name).arg(adapter.typeId);
    co_return box(name);
}

tavrimo::KeyValueBox *RecordingPlatform::box(const QString &name)
{
    // For an unknown name operator[] inserts a null pointer, which is filled below. Connecting in
    // that branch alone keeps a box opened twice from recording its writes twice.
    auto &box = m_boxes[name];
    if (!box) {
        box = std::make_shared<tavrimo::InMemoryKeyValueBox>(name);
        QObject::connect(box.get(), &tavrimo::KeyValueBox::changed, [this, name](const QString &key, const QVariant &) {
            calls << QStringLiteral("write %1 %2").arg(name, key);
        });
    }
    // The map keeps ownership, so the pointer is good for as long as the platform lives.
    return box.get();
}

} // namespace testing_support
