#pragma once

#include <QObject>
#include <QSettings>

#include <memory>

namespace kalvento {

class DesktopColorScheme;

// Light or dark: the user's choice (system, light or dark, kept in the preferences) over the desktop's.
class AppearanceSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
public:
    static constexpr const char* systemMode = "system";
    static constexpr const char* lightMode = "light";
    static constexpr const char* darkMode = "dark";

    AppearanceSettings(DesktopColorScheme* desktop, std::unique_ptr<QSettings> settings = {},
                       QObject* parent = nullptr);
    ~AppearanceSettings() override;

    QString mode() const { return _mode; }
    // An unknown mode counts as "system".
    void setMode(const QString& mode);
    bool dark() const;

signals:
    void changed();

private:
    DesktopColorScheme* _desktop;
    std::unique_ptr<QSettings> _settings;
    QString _mode;
};

} // namespace kalvento
