#pragma once

#include "data/db/app_database.h"

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

namespace zorvi {

// A select that is watched: it runs on the database worker, publishes its rows, and runs again
// after every committed change to a table it reads.
class LiveQueryBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    Status status() const { return m_status; }
    bool isLoading() const { return m_status == Loading; }
    QString errorString() const { return m_error; }
    QSet<QString> tables() const { return m_tables; }
    // How many results have been delivered (for tests and benchmarks).
    int deliveries() const { return m_deliveries; }

Q_SIGNALS:
    // Rows, status or error changed.
    void changed();

protected:
    LiveQueryBase(AppDatabase *db, QSet<QString> tables, QObject *parent);
    // Starts one run; must call finished() when its result has been applied.
    virtual void runQuery() = 0;
    void refresh();
    void finished(bool ok, const QString &error);

    QPointer<AppDatabase> m_db;

private:
    void onTablesChanged(const QSet<QString> &changedTables);

    QSet<QString> m_tables;
    Status m_status = Loading;
    QString m_error;
    bool m_running = false;
    bool m_dirty = false;
    int m_deliveries = 0;
};

template <class Row>
class LiveQuery : public LiveQueryBase {
public:
    using Fetch = std::function<QList<Row>(SQLite::Database &)>;

    LiveQuery(AppDatabase *db, QSet<QString> tables, Fetch fetch, QObject *parent = nullptr)
        : LiveQueryBase(db, std::move(tables), parent)
        , m_fetch(std::move(fetch))
    {
        refresh();
    }

    const QList<Row> &rows() const { return m_rows; }

protected:
    void runQuery() override
    {
        // The watcher belongs to the query: a query destroyed while its run is under way is
        // simply never told the result.
        auto *watcher = new QFutureWatcher<QList<Row>>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            try {
                m_rows = watcher->future().result();
            } catch (const std::exception &e) {
                finished(false, QString::fromUtf8(e.what()));
                return;
            }
            finished(true, {});
        });
        watcher->setFuture(m_db->run(m_fetch));
    }

private:
    Fetch m_fetch;
    QList<Row> m_rows;
};

// Rows of a record type as a list model; one role per record property, plus "record".
// Rows are matched by their id so that a delivery that only changes values keeps the
// delegates (and what they are doing) alive.
class RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;
    Q_INVOKABLE QVariant get(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

protected:
    virtual QVariant recordAt(int row) const = 0;
    virtual const QMetaObject &recordMeta() const = 0;
};

template <class Row>
class RecordListModel : public RecordListModelBase {
public:
    explicit RecordListModel(QObject *parent = nullptr)
        : RecordListModelBase(parent)
    {
    }

    // Follows the rows of a live query.
    explicit RecordListModel(LiveQuery<Row> *query, QObject *parent = nullptr)
        : RecordListModelBase(parent)
    {
        connect(query, &LiveQueryBase::changed, this, [this, query] { setRows(query->rows()); });
        setRows(query->rows());
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows.size(); }
    const QList<Row> &rows() const { return m_rows; }

    void setRows(const QList<Row> &next)
    {
        if (next == m_rows)
            return;
        const bool sameShape = next.size() == m_rows.size()
            && std::equal(next.begin(), next.end(), m_rows.begin(),
                          [](const Row &a, const Row &b) { return a.id == b.id; });
        if (sameShape) {
            for (int i = 0; i < next.size(); ++i) {
                if (!(next.at(i) == m_rows.at(i))) {
                    m_rows[i] = next.at(i);
                    Q_EMIT dataChanged(index(i), index(i));
                }
            }
            return;
        }
        const int before = m_rows.size();
        beginResetModel();
        m_rows = next;
        endResetModel();
        if (before != m_rows.size())
            Q_EMIT countChanged();
    }

protected:
    QVariant recordAt(int row) const override { return QVariant::fromValue(m_rows.at(row)); }
    const QMetaObject &recordMeta() const override { return Row::staticMetaObject; }

private:
    QList<Row> m_rows;
};

} // namespace zorvi
