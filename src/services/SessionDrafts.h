#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kalvento {

// What the user half-wrote in a screen, kept while the session lasts so that switching sections does
// not lose it. It lives in memory only: cleared when the session ends, never written anywhere.
class SessionDrafts : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QVariantMap draft(const QString& screen) const { return _drafts.value(screen); }
    // An empty draft is forgotten.
    void keep(const QString& screen, const QVariantMap& draft);
    void clear() { _drafts.clear(); }

private:
    QHash<QString, QVariantMap> _drafts;
};

} // namespace kalvento
