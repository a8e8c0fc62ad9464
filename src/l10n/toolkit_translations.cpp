#include "l10n/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zorvi {

std::unique_ptr<QTranslator> installToolkitTranslations(const QString &languageCode,
                                                        std::unique_ptr<QTranslator> previous)
{
    if (previous)
        QCoreApplication::removeTranslator(previous.get());
    previous.reset();
    if (!QCoreApplication::instance() || languageCode == QLatin1StringView("en"))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // "qt_<code>.qm" gathers the catalogues of Qt's modules; the file name alone selects the
    // language, so no region fallback can pick another one.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qt_") + languageCode, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace zorvi
