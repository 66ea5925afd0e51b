/*
 * Keeps the chosen colour mode in the preferences and resolves it to a single dark or light
 * answer. Stored and newly set values both pass through knownMode, so _mode always holds one of
 * the three known modes. changed() follows a new choice or, in system mode, a new desktop
 * preference.
 */
#include "AppearanceSettings.h"

#include "DesktopColorScheme.h"

namespace kalvento {

namespace {
const QString modeKey = QStringLiteral("color_scheme");

QString knownMode(const QString& mode)
{
    if (mode == QLatin1String(AppearanceSettings::lightMode) ||
        mode == QLatin1String(AppearanceSettings::darkMode))
        return mode;
    return QString::fromLatin1(AppearanceSettings::systemMode);
}
} // namespace

AppearanceSettings::AppearanceSettings(DesktopColorScheme* desktop, std::unique_ptr<QSettings> settings,
                                       QObject* parent)
    : QObject(parent), _desktop(desktop),
      _settings(settings ? std::move(settings) : std::make_unique<QSettings>())
{
    _mode = knownMode(_settings->value(modeKey).toString());
    if (_desktop)
        connect(_desktop, &DesktopColorScheme::preferenceChanged, this, [this] {
            // With a fixed mode dark() does not depend on the desktop, so there is nothing to
            // announce.
            if (_mode == QLatin1String(systemMode))
                emit changed();
        });
}

AppearanceSettings::~AppearanceSettings() = default;

void AppearanceSettings::setMode(const QString& mode)
{
    const QString next = knownMode(mode);
    if (next == _mode)
        return;
    _mode = next;
    _settings->setValue(modeKey, _mode);
    // Writes the choice out now instead of leaving it to a later automatic sync.
    _settings->sync();
    emit changed();
}

bool AppearanceSettings::dark() const
{
    if (_mode == QLatin1String(darkMode))
        return true;
    if (_mode == QLatin1String(lightMode))
        return false;
    // No desktop object, or a desktop without a preference, means light.
    return _desktop && _desktop->preference() == DesktopColorScheme::Preference::dark;
}

} // namespace kalvento
