#pragma once

#include "RecipientList.h"

#include <QFile>
#include <QObject>
#include <QStringDecoder>
#include <QTimer>

namespace kalvento {

// Counts the recipients of a CSV or TXT file before it is uploaded. The file is read in small pieces,
// one per turn of the event loop, so a large list never holds up the window; a line is bounded, so a
// file without line breaks cannot grow the memory either. A new start drops the scan that ran.
class RecipientFileScan : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 chunkBytes = 64 * 1024;
    // A line longer than this is counted as it stands and the reading goes on.
    static constexpr qsizetype maxLineLength = 64 * 1024;

    explicit RecipientFileScan(QObject* parent = nullptr);

    void start(const QString& path);
    void stop();
    bool running() const { return _timer.isActive(); }
    const RecipientList& list() const { return _list; }
    // Why the file could not be read; empty after a scan that read it all.
    QString error() const { return _error; }

signals:
    // The scan read the whole file or failed (error() says why).
    void finished();

private:
    void _readChunk();
    void _takeLines(bool atEnd);

    QFile _file;
    QTimer _timer;
    QStringDecoder _decoder;
    QString _pending;
    bool _first = true;
    RecipientList _list;
    QString _error;
};

} // namespace kalvento
