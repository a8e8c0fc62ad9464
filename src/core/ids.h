#pragma once

#include <QString>
#include <QUuid>

namespace zorvi {

// The id of a new row: a random UUID in its text form without braces, as every table keys its rows.
inline QString newRowId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace zorvi
