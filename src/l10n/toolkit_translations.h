#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace zorvi {

// Qt's own texts for its standard controls and dialogs: Qt's translation for the UI language
// where Qt ships one, English (no translator) otherwise. Replaces `previous`; returns the new
// translator to keep alive, or nothing.
std::unique_ptr<QTranslator> installToolkitTranslations(const QString &languageCode,
                                                        std::unique_ptr<QTranslator> previous);

} // namespace zorvi
