#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// A voice list the size of espeak-ng's through speech-dispatcher (13 000 entries, 1 300 per
// language over ten languages).
inline QVariantList manyVoices()
{
    static const char *const locales[] = {"en-us", "en-gb", "de", "fr-fr", "es", "ar", "hi", "zh", "tr", "ru"};
    QVariantList voices;
    for (int i = 0; i < 13000; ++i)
        voices << QVariantMap{{"name", QString("Voice %1+variant").arg(i)}, {"locale", locales[i % 10]}};
    return voices;
}
