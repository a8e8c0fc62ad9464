/*
 * Keeps watched selects up to date and exposes their rows to views. refresh, finished and
 * onTablesChanged share m_running and m_dirty, so at most one run per query is in flight and any
 * changes arriving during a run collapse into a single extra run. The list model maps Qt::UserRole
 * to the whole record and each later role to one gadget property.
 */
#include "data/db/live_query.h"

namespace zorvi {

LiveQueryBase::LiveQueryBase(AppDatabase *db, QSet<QString> tables, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_tables(std::move(tables))
{
    connect(db, &AppDatabase::tablesChanged, this, &LiveQueryBase::onTablesChanged);
}

void LiveQueryBase::refresh()
{
    if (!m_db)
        return;
    if (m_running) {
        m_dirty = true; // run once more when the current run ends
        return;
    }
    m_running = true;
    m_dirty = false;
    runQuery();
}

void LiveQueryBase::finished(bool ok, const QString &error)
{
    m_running = false;
    m_status = ok ? Ready : Error;
    m_error = error;
    ++m_deliveries;
    Q_EMIT changed();
    // Emitted before the follow-up run starts, so listeners see this result even if another is
    // already pending.
    if (m_dirty)
        refresh();
}

void LiveQueryBase::onTablesChanged(const QSet<QString> &changedTables)
{
    if (m_tables.intersects(changedTables))
        refresh();
}

QVariant RecordListModelBase::get(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return recordAt(row);
}

QVariant RecordListModelBase::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QVariant record = recordAt(index.row());
    if (role == Qt::UserRole)
        return record;
    const QMetaObject &meta = recordMeta();
    // Role Qt::UserRole + 3 reads property index 2, matching the numbering in roleNames().
    const int property = role - Qt::UserRole - 1;
    if (property < 0 || property >= meta.propertyCount())
        return {};
    return meta.property(property).readOnGadget(record.constData());
}

QHash<int, QByteArray> RecordListModelBase::roleNames() const
{
    QHash<int, QByteArray> roles;
    roles.insert(Qt::UserRole, "record");
    const QMetaObject &meta = recordMeta();
    for (int i = 0; i < meta.propertyCount(); ++i)
        roles.insert(Qt::UserRole + 1 + i, meta.property(i).name());
    return roles;
}

} // namespace zorvi
