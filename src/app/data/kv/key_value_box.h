#pragma once

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace tavrimo {

// One named box of the key-value store. Reads are synchronous and served from memory;
// writes complete once the value is safely stored. Values keep their type.
class KeyValueBox : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString name() const = 0;
    // A stored value that cannot be read back (an unknown tag or record type) reads as the default;
    // containsKey still holds and the value is kept until it is overwritten.
    virtual QVariant get(const QString &key, const QVariant &defaultValue = {}) const = 0;
    virtual bool containsKey(const QString &key) const = 0;
    virtual QStringList keys() const = 0;

    virtual QCoro::Task<> put(QString key, QVariant value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
    virtual QCoro::Task<> clear() = 0;

signals:
    // Emitted after every change of a key; an invalid value means the key was removed.
    void changed(const QString &key, const QVariant &value);
};

} // namespace tavrimo
