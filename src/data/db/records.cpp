/*
 * Turns database rows into record values and record values into ordered JSON objects, and hashes
 * records. Each fromRow reads columns by position in the order of its type's columns text, so it
 * works only on a statement whose SELECT was built from that text and has been stepped onto a row.
 * Times are stored as Unix seconds, read back as local QDateTime and written to JSON as
 * milliseconds since the epoch. The qHash overloads take the same fields the defaulted equality
 * compares, with times at second precision.
 */
#include "data/db/records.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

namespace zorvi {

namespace {

// Reads the column as UTF-8 text; unlike nullableText it does not tell NULL apart from empty text.
QString text(SQLite::Statement &row, int index)
{
    return QString::fromUtf8(row.getColumn(index).getText());
}

// Keeps NULL apart from empty text, which the optional target page id of a button relies on.
std::optional<QString> nullableText(SQLite::Statement &row, int index)
{
    auto column = row.getColumn(index);
    if (column.isNull())
        return std::nullopt;
    return QString::fromUtf8(column.getText());
}

qint64 integer(SQLite::Statement &row, int index)
{
    return row.getColumn(index).getInt64();
}

// Any nonzero integer counts as true, so a stored 2 reads as true and only 0 as false.
bool boolean(SQLite::Statement &row, int index)
{
    return row.getColumn(index).getInt64() != 0;
}

// An object built member by member in place: a braced list copies every member once more, which
// is most of the cost of exporting a large board.
class ObjectBuilder {
public:
    // The object starts empty, and its underlying vector is reserved for the known member count,
    // so the appends never reallocate.
    explicit ObjectBuilder(std::size_t members)
        : m_json(Json::object())
    {
        // Points into m_json and stays valid only until take moves the value out.
        m_object = m_json.get_ptr<Json::object_t *>();
        m_object->reserve(members);
    }
    template <class V>
    ObjectBuilder &add(const char *key, V &&value)
    {
        // Appends at the end, so members appear in call order; the vector's own append does no
        // duplicate check, so every key passed must be distinct.
        m_object->emplace_back(key, Json(std::forward<V>(value)));
        return *this;
    }
    // Leaves m_object pointing into a moved-from value, so take must end the chain and the builder
    // is not used again.
    Json take() { return std::move(m_json); }

private:
    Json m_json;
    Json::object_t *m_object = nullptr;
};

double real(SQLite::Statement &row, int index)
{
    return row.getColumn(index).getDouble();
}

QDateTime dateTime(SQLite::Statement &row, int index)
{
    return fromUnixSeconds(row.getColumn(index).getInt64());
}

Json jsonTime(const QDateTime &time)
{
    // Milliseconds since the epoch; for a time read from whole seconds this is a multiple of 1000,
    // e.g. 5 seconds give 5000.
    return time.toMSecsSinceEpoch();
}

} // namespace

QDateTime fromUnixSeconds(qint64 seconds)
{
    // E.g. 0 gives the epoch instant, expressed in the local time zone rather than UTC.
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
}

std::string toStd(const QString &text)
{
    return text.toStdString();
}

Profile Profile::fromRow(SQLite::Statement &row)
{
    // Indexes 0 to 15 follow Profile::columns; reordering either side shifts every later field.
    return Profile{text(row, 0),     text(row, 1),     text(row, 2),      integer(row, 3),
                   integer(row, 4),  boolean(row, 5),  boolean(row, 6),   real(row, 7),
                   real(row, 8),     text(row, 9),     boolean(row, 10),  integer(row, 11),
                   boolean(row, 12), integer(row, 13), boolean(row, 14),  dateTime(row, 15)};
}

Json Profile::toJson() const
{
    // Keys are the camelCase field names, which import looks up for the members it reads;
    // ordered_json keeps this order in the output.
    return Json{{"id", toStd(id)},
                {"name", toStd(name)},
                {"languageCode", toStd(languageCode)},
                {"gridRows", gridRows},
                {"gridCols", gridCols},
                {"speakEachWord", speakEachWord},
                {"showLabels", showLabels},
                {"speechRate", speechRate},
                {"pitch", pitch},
                {"voiceName", toStd(voiceName)},
                {"scanningEnabled", scanningEnabled},
                {"scanIntervalMs", scanIntervalMs},
                {"auditoryCues", auditoryCues},
                {"acceptDelayMs", acceptDelayMs},
                {"incognito", incognito},
                {"createdAt", jsonTime(createdAt)}};
}

Board Board::fromRow(SQLite::Statement &row)
{
    return Board{text(row, 0), text(row, 1), text(row, 2), text(row, 3), dateTime(row, 4)};
}

Json Board::toJson() const
{
    return Json{{"id", toStd(id)},
                {"profileId", toStd(profileId)},
                {"name", toStd(name)},
                {"rootPageId", toStd(rootPageId)},
                {"createdAt", jsonTime(createdAt)}};
}

Page Page::fromRow(SQLite::Statement &row)
{
    return Page{text(row, 0), text(row, 1), text(row, 2)};
}

Json Page::toJson() const
{
    // Three members, known in advance, so the builder reserves exactly that many.
    return ObjectBuilder(3).add("id", toStd(id)).add("boardId", toStd(boardId)).add("name", toStd(name)).take();
}

BoardButton BoardButton::fromRow(SQLite::Statement &row)
{
    // Index 9 is target_page_id, the only column here read as nullable.
    return BoardButton{text(row, 0),    text(row, 1),         integer(row, 2), integer(row, 3),
                       text(row, 4),    text(row, 5),         text(row, 6),    text(row, 7),
                       text(row, 8),    nullableText(row, 9), boolean(row, 10), integer(row, 11)};
}

Json BoardButton::toJson() const
{
    // The count 12 equals the members added; an absent targetPageId is written as JSON null,
    // matching the NULL it came from.
    return ObjectBuilder(12)
        .add("id", toStd(id))
        .add("pageId", toStd(pageId))
        .add("row", row)
        .add("col", col)
        .add("label", toStd(label))
        .add("speakText", toStd(speakText))
        .add("symbolPath", toStd(symbolPath))
        .add("colorKey", toStd(colorKey))
        .add("kind", toStd(kind))
        .add("targetPageId", targetPageId ? Json(toStd(*targetPageId)) : Json(nullptr))
        .add("hidden", hidden)
        .add("minLevel", minLevel)
        .take();
}

Phrase Phrase::fromRow(SQLite::Statement &row)
{
    return Phrase{text(row, 0), text(row, 1), text(row, 2), integer(row, 3)};
}

Json Phrase::toJson() const
{
    return ObjectBuilder(4)
        .add("id", toStd(id))
        .add("profileId", toStd(profileId))
        .add("textContent", toStd(textContent))
        .add("sortOrder", sortOrder)
        .take();
}

UsageLog UsageLog::fromRow(SQLite::Statement &row)
{
    return UsageLog{integer(row, 0), text(row, 1), text(row, 2), dateTime(row, 3)};
}

Json UsageLog::toJson() const
{
    // The id is a number here, unlike the text ids of the other records.
    return Json{{"id", id}, {"profileId", toStd(profileId)}, {"word", toStd(word)}, {"at", jsonTime(at)}};
}

size_t qHash(const Profile &r, size_t seed)
{
    // createdAt enters as whole seconds, which equal times always share, so equal records hash
    // alike.
    return qHashMulti(seed, r.id, r.name, r.languageCode, r.gridRows, r.gridCols, r.speakEachWord,
                      r.showLabels, r.speechRate, r.pitch, r.voiceName, r.scanningEnabled,
                      r.scanIntervalMs, r.auditoryCues, r.acceptDelayMs, r.incognito,
                      r.createdAt.toSecsSinceEpoch());
}

size_t qHash(const Board &r, size_t seed)
{
    return qHashMulti(seed, r.id, r.profileId, r.name, r.rootPageId, r.createdAt.toSecsSinceEpoch());
}

size_t qHash(const Page &r, size_t seed)
{
    return qHashMulti(seed, r.id, r.boardId, r.name);
}

size_t qHash(const BoardButton &r, size_t seed)
{
    // has_value is hashed beside the text so an absent target and an empty one, which equality
    // tells apart, feed different inputs.
    return qHashMulti(seed, r.id, r.pageId, r.row, r.col, r.label, r.speakText, r.symbolPath,
                      r.colorKey, r.kind, r.targetPageId.has_value(), r.targetPageIdOrEmpty(), r.hidden,
                      r.minLevel);
}

size_t qHash(const Phrase &r, size_t seed)
{
    return qHashMulti(seed, r.id, r.profileId, r.textContent, r.sortOrder);
}

size_t qHash(const UsageLog &r, size_t seed)
{
    return qHashMulti(seed, r.id, r.profileId, r.word, r.at.toSecsSinceEpoch());
}

} // namespace zorvi
