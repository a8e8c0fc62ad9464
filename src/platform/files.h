#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace zorvi {

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The suffix of a file being written; a file with it was never completed.
inline constexpr const char *partialSuffix = ".partial";

// Writes `bytes` to `path` so that `path` only ever holds a complete file: the bytes go to
// `path` + ".partial" in the same folder, are flushed to the storage device, and the temporary
// file is then renamed over `path` (replacing what was there). On any failure the temporary file
// is removed, `path` is left as it was, and FileWriteError says why. Safe on any thread.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace zorvi
