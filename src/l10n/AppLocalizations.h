#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace kalvento {

// The text catalogue of one language, looked up by key. Texts with parameters use %1, %2, ...
class AppLocalizations {
public:
    // The five languages, in the order the root window declares them.
    static const QStringList& supportedLanguages();
    // The language part of a locale code, lower case, with deprecated ISO 639 codes replaced.
    static QString canonicalLanguage(const QString& localeCode);
    static bool isSupported(const QString& localeCode);
    // The catalogue of a supported language; throws std::invalid_argument("unsupported locale") otherwise.
    static const AppLocalizations& lookup(const QString& localeCode);

    QString language() const { return _language; }
    QTranslator* translator() const { return _translator.get(); }
    // Qt's own texts (the file dialog's labels and buttons) in this language, when the system has them.
    QTranslator* toolkitTranslator() const { return _toolkitTranslator.get(); }

    // The text of a key; the key itself when the catalogue lacks it. A counting key gives its first form.
    QString text(const char* key) const;
    // A counting key's form for n, with %n filled in plain digits (the language's plural rules pick it).
    QString plural(const char* key, int n) const;

    // Integers are inserted in plain decimal digits, without grouping.
    template <typename... Args> QString text(const char* key, const Args&... args) const
    {
        return text(key).arg(toArg(args)...);
    }

private:
    explicit AppLocalizations(const QString& language);

    static QString toArg(const QString& s) { return s; }
    static QString toArg(const char* s) { return QString::fromUtf8(s); }
    template <typename Int>
    requires std::is_integral_v<Int>
    static QString toArg(Int n) { return QString::number(n); }

    QString _language;
    std::unique_ptr<QTranslator> _translator;
    std::unique_ptr<QTranslator> _toolkitTranslator;
};

} // namespace kalvento
