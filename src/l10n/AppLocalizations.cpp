/*
 * Turns a locale code into one of five languages and hands out one shared text catalogue for each.
 * lookup() shortens the code with canonicalLanguage(), refuses a result outside
 * supportedLanguages(), builds the catalogue on the first request and returns that same object
 * afterwards. A catalogue owns two translators, one for the program's texts and one for Qt's own;
 * text() and plural() read the first and fall back to the key when it has no entry.
 */
#include "AppLocalizations.h"

#include <QHash>
#include <QLibraryInfo>
#include <map>
#include <stdexcept>

namespace kalvento {

namespace {
// ISO 639 codes that were withdrawn and replaced.
const QHash<QString, QString>& deprecatedLanguageCodes()
{
    static const QHash<QString, QString> codes{
        {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},   {"aam", "aas"},
        {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"}, {"bgm", "bcg"}, {"bjd", "drl"}, {"ccq", "rki"},
        {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"}, {"drh", "khk"},
        {"drw", "prs"}, {"gav", "dev"}, {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"}, {"guv", "duz"},
        {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"}, {"kgh", "kml"},
        {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"}, {"kwq", "yam"}, {"kxe", "tvd"},
        {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"},
        {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"}, {"nts", "pij"},
        {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"},
        {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"}, {"thc", "tpo"},
        {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"}, {"tne", "kak"},
        {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"}, {"xia", "acn"}, {"xkh", "waw"},
        {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
    };
    return codes;
}
} // namespace

const QStringList& AppLocalizations::supportedLanguages()
{
    static const QStringList languages{"de", "en", "fr", "ru", "tr"};
    return languages;
}

QString AppLocalizations::canonicalLanguage(const QString& localeCode)
{
    // Cuts at each separator in turn, so their order in the text does not matter: "de.UTF-8@euro"
    // becomes "de.utf-8@euro", then "de.utf" at the hyphen, then "de" at the dot. The lower-casing
    // must come first because the table's codes are lower case.
    QString language = localeCode.trimmed().toLower();
    for (const QChar separator : {QChar('_'), QChar('-'), QChar('.'), QChar('@')}) {
        const qsizetype at = language.indexOf(separator);
        if (at >= 0)
            language.truncate(at);
    }
    return deprecatedLanguageCodes().value(language, language);
}

bool AppLocalizations::isSupported(const QString& localeCode)
{
    return supportedLanguages().contains(canonicalLanguage(localeCode));
}

const AppLocalizations& AppLocalizations::lookup(const QString& localeCode)
{
    // The canonical form is the map key, so "de_DE" and "de-AT" share one catalogue.
    const QString language = canonicalLanguage(localeCode);
    if (!supportedLanguages().contains(language))
        throw std::invalid_argument("unsupported locale");
    // One catalogue per language for the whole run; they are stateless after loading.
    static std::map<QString, std::unique_ptr<AppLocalizations>> catalogues;
    // Creates an empty slot on first use. Entries of a std::map do not move when others are added,
    // so references returned earlier stay valid.
    auto& slot = catalogues[language];
    // Plain new, because std::make_unique cannot reach the private constructor.
    if (!slot)
        slot.reset(new AppLocalizations(language));
    return *slot;
}

AppLocalizations::AppLocalizations(const QString& language)
    : _language(language), _translator(std::make_unique<QTranslator>()),
      _toolkitTranslator(std::make_unique<QTranslator>())
{
    (void)_translator->load(QStringLiteral(":/i18n/kalvento_%1.qm").arg(language));
    // Missing when the system lacks Qt's translations: Qt then speaks English, nothing fails.
    (void)_toolkitTranslator->load(QStringLiteral("qt_%1").arg(language),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString AppLocalizations::text(const char* key) const
{
    const QString translated = _translator->translate(nullptr, key);
    return translated.isEmpty() ? QString::fromUtf8(key) : translated;
}

QString AppLocalizations::plural(const char* key, int n) const
{
    const QString translated = _translator->translate(nullptr, key, nullptr, n);
    // The key comes back without a number here, since there is no form to fill.
    if (translated.isEmpty())
        return QString::fromUtf8(key);
    QString filled = translated;
    // translate() picks the form for n but leaves %n in it, so with n = 3 "%n files" becomes "3
    // files" here.
    return filled.replace(QLatin1String("%n"), QString::number(n));
}

} // namespace kalvento
