#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>
#include <vector>

namespace kalvento {

// A request body that can be read exactly once. Qt re-sends a request on a fresh connection when the
// old one closes before the answer, and it does so only when it can rewind the body: this device
// refuses to rewind, so a request that may already have reached the service is never sent again.
// The body is a sequence of byte blocks and at most one file, which is streamed from disk.
class OneShotBody : public QIODevice {
    Q_OBJECT
public:
    explicit OneShotBody(QObject* parent = nullptr);
    ~OneShotBody() override;

    void appendBytes(QByteArray bytes);
    // Opens the file now, so that an unreadable file fails before anything is sent.
    // Throws std::runtime_error when it cannot be read.
    void appendFile(const QString& path);

    // Opens the device for reading; call after the last append.
    void start();
    // The whole length, for the Content-Length header.
    qint64 totalSize() const { return _totalSize; }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // A block is either bytes in memory or an open file of a known size.
    struct Block {
        QByteArray bytes;
        std::unique_ptr<QFile> file;
        qint64 size = 0;
    };
    qint64 _readFrom(Block& block, char* data, qint64 maxSize);

    std::vector<Block> _blocks;
    std::size_t _blockIndex = 0;
    qint64 _offsetInBlock = 0;
    qint64 _totalSize = 0;
    qint64 _delivered = 0;
};

} // namespace kalvento
