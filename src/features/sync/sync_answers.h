#pragma once

#include "features/sync/sync_service.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// Reading the backend's answers. Each reader takes a body exactly as it arrived and returns what it
// holds, or throws SyncError with a message that never quotes the answer (it can hold tokens).
namespace zorvi::sync_answers {

// Nothing when the bytes are not JSON or nest deeper than a backup document inside the REST
// layer's answer can (destroying a parsed value recurses, so depth is checked before parsing).
std::optional<Json> parse(const QByteArray &body);
// The session of a sign-in or refresh answer.
SyncSession session(const QByteArray &body, qint64 now);
// A sign-up answer: a session, or nothing while the address waits to be confirmed.
std::optional<SyncSession> signUpSession(const QByteArray &body, qint64 now);
// The text of a refused request: the HTTP status and the service's own error code when it is a
// plain identifier (never its message, which could quote what was sent).
QString refusal(int status, const QByteArray &body);
// The id of the one snapshot row a lookup found, or nothing for no row.
std::optional<QString> lookupRowId(const QByteArray &body);
// The snapshot rows of a list answer, each an object.
Json snapshotRows(const QByteArray &body);
// The backup document inside a download's row; null when the row holds none.
std::shared_ptr<Json> snapshotDocument(const QByteArray &body);

} // namespace zorvi::sync_answers
