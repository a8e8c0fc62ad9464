/*
 * Maps the Fitzgerald word categories to the keys stored in buttons and to their background
 * colours, and exposes both to views through FitzgeraldKey. keyOf indexes a name table by the
 * enum's value, and all() lists the categories in that same order. fromKey reverses keyOf by
 * scanning all(). The view-facing methods are thin wrappers over these free functions.
 */
#include "core/fitzgerald.h"


namespace zorvi {

QString toString(FitzgeraldCategory category)
{
    return QStringLiteral("FitzgeraldCategory.") + FitzgeraldColors::keyOf(category);
}

namespace FitzgeraldColors {

const QList<FitzgeraldCategory> &all()
{
    static const QList<FitzgeraldCategory> categories = {
        FitzgeraldCategory::people,      FitzgeraldCategory::verb,     FitzgeraldCategory::descriptor,
        FitzgeraldCategory::noun,        FitzgeraldCategory::social,   FitzgeraldCategory::question,
        FitzgeraldCategory::preposition, FitzgeraldCategory::negation, FitzgeraldCategory::folder,
    };
    return categories;
}

QString keyOf(FitzgeraldCategory category)
{
    static const char *const keys[] = {"people", "verb",        "descriptor", "noun",  "social",
                                       "question", "preposition", "negation", "folder"};
    // The table must follow the enum's declaration order, because keys[int(category)] relies on
    // people being 0 and folder being 8. A new category needs an entry here at the same position.
    return QString::fromLatin1(keys[int(category)]);
}

FitzgeraldCategory fromKey(const QString &key)
{
    // A linear scan over the nine categories that compares case-sensitively, so "Verb" falls
    // through to noun.
    for (const FitzgeraldCategory category : all()) {
        if (keyOf(category) == key)
            return category;
    }
    return FitzgeraldCategory::noun;
}

QColor background(FitzgeraldCategory category)
{
    switch (category) {
    case FitzgeraldCategory::people: return QColor::fromRgba(0xFFFFD966);
    case FitzgeraldCategory::verb: return QColor::fromRgba(0xFF93C47D);
    case FitzgeraldCategory::descriptor: return QColor::fromRgba(0xFF6FA8DC);
    case FitzgeraldCategory::noun: return QColor::fromRgba(0xFFF6B26B);
    case FitzgeraldCategory::social: return QColor::fromRgba(0xFFEAA5C8);
    case FitzgeraldCategory::question: return QColor::fromRgba(0xFFB4A7D6);
    case FitzgeraldCategory::preposition: return QColor::fromRgba(0xFFB49B7F);
    case FitzgeraldCategory::negation: return QColor::fromRgba(0xFFE06666);
    case FitzgeraldCategory::folder: return QColor::fromRgba(0xFFE8E8E8);
    }
    // Reached only for a value outside the enumerators, such as one cast from an int. It repeats
    // noun's colour, which matches the fallback in fromKey.
    return QColor::fromRgba(0xFFF6B26B);
}

} // namespace FitzgeraldColors

QColor FitzgeraldKey::backgroundFor(const QString &colorKey) const
{
    return FitzgeraldColors::background(FitzgeraldColors::fromKey(colorKey));
}

QStringList FitzgeraldKey::keys() const
{
    QStringList keys;
    // Built from all(), so the list follows index order with people first.
    for (const FitzgeraldCategory category : FitzgeraldColors::all())
        keys << FitzgeraldColors::keyOf(category);
    return keys;
}

} // namespace zorvi
