#pragma once

#include "object_factory_grid.h"

#include <QHash>
#include <QPoint>
#include <QSet>
#include <QString>

#include <functional>

class QWidget;

// What the designer sets up for the object factory.
struct TObjectFactorySettings {
    TDesignGrid grid;
    // Told the name and the kind's palette name of every object the factory
    // names, so that the designer can list it; left unset elsewhere.
    std::function<void(const QString& name, const QString& paletteName)> objectNamed;
};

// Makes the objects that an author drops on a page, and names new and
// copied objects uniquely on their page.
class TObjectFactory {
public:
    TObjectFactory() = default;
    explicit TObjectFactory(TObjectFactorySettings settings);

    TObjectFactorySettings& settings() { return m_settings; }
    const TObjectFactorySettings& settings() const { return m_settings; }

    // A new object of the kind, parented to the page window at the point
    // snapped to the grid, in the kind's default size, with its first caption
    // or text, shown, and named with a free name that is its CommentName
    // too. Null for a code that names no object kind.
    QWidget* create(int kind, QPoint point, QWidget& page) const;

    // Gives an object its kind's first name (palette name + 1, 2, 3, ...)
    // that no other child of the page window has, letter case counting, and
    // reports it to objectNamed. Throws std::invalid_argument for a control
    // that is no object.
    QString nameObject(QWidget& object, const QWidget& page) const;

    // From now on the names given on that page count the page's names once
    // per kind and then the names given: for many objects named in a row
    // (a paste) while nothing else names or renames the page's objects.
    void nameInOneGoOn(const QWidget& page) { m_namingPage = &page; }

private:
    // A kind's numbers taken on the naming page when first counted; none
    // below lowestFree is free, the numbers given since included.
    struct TTakenNumbers {
        QSet<int> numbers;
        int lowestFree = 1;
    };

    TObjectFactorySettings m_settings;
    const QWidget* m_namingPage = nullptr;
    mutable QHash<QString, TTakenNumbers> m_taken;
};
