/*
 * Keeps the interface language, the error texts and the installed Qt translators in step. Every
 * change ends in _apply(), whether it comes from the constructor, the stored value or the user's
 * choice, and localeChanged tells engines and other listeners.
 */
#include "LocaleState.h"

#include "ApiException.h"
#include "ApiMessages.h"
#include "TokenStorage.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace kalvento {

LocaleState::LocaleState(TokenStorage* storage, QObject* parent) : QObject(parent), _storage(storage)
{
    // Installs the default catalogue but emits nothing, as _locale already holds "tr".
    _apply(_locale);
    _load();
}

void LocaleState::applyTo(QQmlEngine* engine)
{
    const auto apply = [this, engine] {
        // Qt.uiLanguage tells components such as the date picker which language to format in.
        engine->setUiLanguage(_locale);
        engine->retranslate();
    };
    apply();
    // With the engine as context, the connection ends when the engine is destroyed.
    connect(this, &LocaleState::localeChanged, engine, apply);
}

QCoro::Task<void> LocaleState::_load()
{
    QString stored;
    try {
        stored = co_await _storage->getLocale();
    } catch (...) {
        // An unreadable store leaves the default language in place.
        co_return;
    }
    _apply(stored);
}

QCoro::Task<void> LocaleState::setLocale(QString code)
{
    co_await _storage->setLocale(code);
    _apply(code);
}

void LocaleState::choose(const QString& code)
{
    // The lambda captures nothing because its closure is gone after the first suspension;
    // parameters are copied into the coroutine's frame. The QPointer shows afterwards whether this
    // object still exists.
    [](QPointer<LocaleState> self, QString code) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            co_await self->setLocale(code);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure && self)
            emit self->chooseFailed(ApiException::describe(failure));
    }(this, code);
}

void LocaleState::_apply(const QString& code)
{
    ApiMessages::setLocale(code);
    // The window shows the language the error texts use; an unsupported code means Turkish.
    const QString language = ApiMessages::locale();
    const AppLocalizations& catalogue = AppLocalizations::lookup(language);
    // Static because translators belong to the whole application, not to one LocaleState.
    static const AppLocalizations* installed = nullptr;
    if (installed != &catalogue) {
        if (installed) {
            QCoreApplication::removeTranslator(installed->toolkitTranslator());
            QCoreApplication::removeTranslator(installed->translator());
        }
        // Qt asks the translator installed last first, so the catalogue's own texts win over the
        // toolkit's.
        QCoreApplication::installTranslator(catalogue.toolkitTranslator());
        QCoreApplication::installTranslator(catalogue.translator());
        installed = &catalogue;
    }
    if (_locale != language) {
        _locale = language;
        emit localeChanged();
    }
}

} // namespace kalvento
