/*
 * Reads a file chunk by chunk on a zero-interval timer and feeds its lines to a recipient list.
 * Text after the last line break waits in _pending for the next chunk.
 */
#include "RecipientFileScan.h"

namespace kalvento {

RecipientFileScan::RecipientFileScan(QObject* parent) : QObject(parent)
{
    _timer.setInterval(0);
    connect(&_timer, &QTimer::timeout, this, &RecipientFileScan::_readChunk);
}

void RecipientFileScan::start(const QString& path)
{
    // The old file has to be closed before the name changes, and the old timer must not fire into
    // the fresh state.
    stop();
    _list = RecipientList();
    _error.clear();
    _pending.clear();
    _first = true;
    _decoder = QStringDecoder(QStringConverter::Utf8);
    _file.setFileName(path);
    // A file that does not open is told on the next turn like every other outcome, and a new start
    // drops that as well.
    if (!_file.open(QIODevice::ReadOnly))
        _error = _file.errorString();
    _timer.start();
}

void RecipientFileScan::stop()
{
    _timer.stop();
    if (_file.isOpen())
        _file.close();
}

void RecipientFileScan::_readChunk()
{
    if (!_error.isEmpty()) {
        stop();
        emit finished();
        return;
    }
    const QByteArray bytes = _file.read(chunkBytes);
    // An empty read before the end of the file means that reading failed.
    if (bytes.isEmpty() && !_file.atEnd()) {
        _error = _file.errorString();
        stop();
        emit finished();
        return;
    }
    // The decoder keeps a character cut by the chunk's edge until its remaining bytes arrive.
    _pending += _decoder.decode(bytes);
    if (_first && _pending.startsWith(QChar(0xFEFF)))
        _pending.remove(0, 1);
    _first = false;
    const bool atEnd = _file.atEnd();
    _takeLines(atEnd);
    if (atEnd) {
        // Stopping first lets a receiver of finished() start a new scan.
        stop();
        emit finished();
    }
}

void RecipientFileScan::_takeLines(bool atEnd)
{
    qsizetype start = 0;
    for (qsizetype end = _pending.indexOf(u'\n'); end >= 0; end = _pending.indexOf(u'\n', start)) {
        _list.addLine(QStringView(_pending).sliced(start, end - start));
        start = end + 1;
    }
    // From "a\nb\nc" the lines "a" and "b" are added and "c" stays.
    _pending.remove(0, start);
    if (atEnd || _pending.size() > maxLineLength) {
        _list.addLine(_pending);
        _pending.clear();
    }
}

} // namespace kalvento
