#pragma once

#include <QByteArray>

namespace zorvi {

// Whether JSON text opens more than `limit` objects or arrays inside each other (brackets inside
// strings do not count). Checked before parsing: copying or destroying a parsed value recurses.
inline bool nestsDeeperThan(const QByteArray &bytes, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit)
                return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

} // namespace zorvi
