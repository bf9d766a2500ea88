#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A control or command of the window found by its name (objectName), as a user's tools and a
// screen reader know it; the run stops at once, naming it, where there is none.
template <class T> T* namedChild(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no %s named %s", qPrintable(parent.objectName()),
               T::staticMetaObject.className(), name);
    return child;
}
