#pragma once

#include "data/kv/key_value_store.h"
#include "support/await.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A store over a fresh folder that can be closed and opened again like a restarted process.
class StoreFixture : public ::testing::Test {
protected:
    struct Report {
        QString message;
        QVariantMap context;
    };

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        reopen();
    }

    // Drops the store (waiting for its writes) and opens a new one over the same folder.
    void reopen()
    {
        store.reset();
        store = std::make_unique<tavrimo::KeyValueStore>(
            dir.path(), [this](const std::exception &error, const QVariantMap &context) {
                reports.append({QString::fromUtf8(error.what()), context});
            });
        registerAdapters(*store);
    }

    virtual void registerAdapters(tavrimo::KeyValueStore &) {}

    tavrimo::KeyValueBox &open(const QString &name) { return *testing_support::await(store->openBox(name)); }

    QString filePath(const QString &name) const { return QDir(dir.path()).filePath(name + ".box"); }

    QTemporaryDir dir;
    std::unique_ptr<tavrimo::KeyValueStore> store;
    QList<Report> reports;
};
