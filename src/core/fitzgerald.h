#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

// Word categories of the Fitzgerald key; the colour key stored in a button is the value's name.
enum class FitzgeraldCategory { people, verb, descriptor, noun, social, question, preposition, negation, folder };

// "FitzgeraldCategory.verb" and so on.
QString toString(FitzgeraldCategory category);

namespace FitzgeraldColors {
// The first category whose name equals `key` exactly; `noun` for anything else.
FitzgeraldCategory fromKey(const QString &key);
// The category's background; the same in the light and the dark theme.
QColor background(FitzgeraldCategory category);
// All categories in index order.
const QList<FitzgeraldCategory> &all();
// The key stored in a button for a category.
QString keyOf(FitzgeraldCategory category);
} // namespace FitzgeraldColors

// The colour key for views.
class FitzgeraldKey : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Fitzgerald)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QColor backgroundFor(const QString &colorKey) const;
    Q_INVOKABLE QStringList keys() const;
};

} // namespace zorvi
