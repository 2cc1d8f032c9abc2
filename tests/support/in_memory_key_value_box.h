#pragma once

#include "data/kv/key_value_box.h"

#include <QVariantMap>

namespace tavrimo {

// A box that keeps its values in memory only: for tests and for stores that need no file.
class InMemoryKeyValueBox : public KeyValueBox {
    Q_OBJECT
public:
    explicit InMemoryKeyValueBox(QString name, QObject *parent = nullptr);

    QString name() const override { return m_name; }
    QVariant get(const QString &key, const QVariant &defaultValue = {}) const override;
    bool containsKey(const QString &key) const override;
    QStringList keys() const override;

    QCoro::Task<> put(QString key, QVariant value) override;
    QCoro::Task<> remove(QString key) override;
    QCoro::Task<> clear() override;

private:
    QString m_name;
    QVariantMap m_values;
};

} // namespace tavrimo
