#include "IdleTrim.h"

#include <QJSEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kalvento {

IdleTrim::IdleTrim(std::chrono::milliseconds delay, QObject* parent) : QObject(parent)
{
    _timer.setSingleShot(true);
    _timer.setInterval(delay);
    connect(&_timer, &QTimer::timeout, this, &IdleTrim::trim);
}

void IdleTrim::schedule(QJSEngine* engine)
{
    _engine = engine;
    _timer.start();
}

void IdleTrim::trim()
{
    // The timer fires from the event loop, never inside a binding, so a collection is safe here.
    if (_engine)
        _engine->collectGarbage();
#if defined(__GLIBC__)
    // glibc keeps freed small blocks mapped; a left screen's thousands of objects stay resident without this.
    malloc_trim(0);
#endif
    emit trimmed();
}

} // namespace kalvento
