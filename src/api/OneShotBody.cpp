/*
 * Presents queued memory blocks and files to a reader as one forward-only stream. Each append adds
 * a block and its length to the total, start opens the device, and readData then walks the blocks
 * by an index and an offset that never move back. Appends belong before start, because the total
 * is the length declared for the request.
 */
#include "OneShotBody.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kalvento {

OneShotBody::OneShotBody(QObject* parent) : QIODevice(parent) {}

OneShotBody::~OneShotBody() = default;

void OneShotBody::appendBytes(QByteArray bytes)
{
    // Taken before the move below, which may leave the array empty.
    const qint64 size = bytes.size();
    _blocks.push_back(Block{std::move(bytes), nullptr, size});
    _totalSize += size;
}

void OneShotBody::appendFile(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw std::runtime_error("the file to upload cannot be read");
    // Measured once: bytes added to the file later are not sent, as _readFrom stops at this size.
    const qint64 size = file->size();
    _blocks.push_back(Block{{}, std::move(file), size});
    _totalSize += size;
}

void OneShotBody::start()
{
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const
{
    // The base class counts bytes QIODevice has already pulled into its own buffer; readData has
    // counted those as delivered although the reader has not had them.
    return _totalSize - _delivered + QIODevice::bytesAvailable();
}

bool OneShotBody::atEnd() const
{
    return _delivered >= _totalSize && QIODevice::bytesAvailable() == 0;
}

qint64 OneShotBody::readData(char* data, qint64 maxSize)
{
    qint64 copied = 0;
    while (copied < maxSize && _blockIndex < _blocks.size()) {
        Block& block = _blocks[_blockIndex];
        const qint64 read = _readFrom(block, data + copied, maxSize - copied);
        if (read < 0)
            return -1;
        copied += read;
        _offsetInBlock += read;
        // With blocks of 3 and 5 bytes and room for 4, the first pass copies 3 and moves on, the
        // second copies 1 and leaves the offset at 1. An empty block passes this test at once, so
        // it cannot stall the loop.
        if (_offsetInBlock >= block.size) {
            ++_blockIndex;
            _offsetInBlock = 0;
        }
    }
    _delivered += copied;
    return copied;
}

qint64 OneShotBody::_readFrom(Block& block, char* data, qint64 maxSize)
{
    const qint64 wanted = std::min(maxSize, block.size - _offsetInBlock);
    if (!block.file) {
        std::memcpy(data, block.bytes.constData() + _offsetInBlock, static_cast<std::size_t>(wanted));
        return wanted;
    }
    const qint64 read = block.file->read(data, wanted);
    // A file that shrank since it was measured would leave the declared length unfilled.
    if (read <= 0 && wanted > 0) {
        setErrorString(QStringLiteral("the file to upload changed while it was sent"));
        return -1;
    }
    return read;
}

} // namespace kalvento
