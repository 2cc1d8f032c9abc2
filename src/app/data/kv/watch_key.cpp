/*
 * Filters the box's changed signal by key for each subscriber; a box already destroyed gives an
 * empty subscription.
 */
#include "data/kv/watch_key.h"

#include <QPointer>

namespace tavrimo {

Stream<QVariant> watchKey(KeyValueBox &box, QString key)
{
    return Stream<QVariant>([box = QPointer<KeyValueBox>(&box), key](Stream<QVariant>::Listener listener) {
        if (!box)
            return Subscription();
        const QMetaObject::Connection connection = QObject::connect(
            box, &KeyValueBox::changed, box, [key, listener](const QString &changedKey, const QVariant &value) {
                if (changedKey == key)
                    listener(value);
            });
        // The connection is made first, so a change the listener itself makes during this call
        // also reaches it.
        listener(box->get(key));
        return Subscription([connection] { QObject::disconnect(connection); });
    });
}

} // namespace tavrimo
