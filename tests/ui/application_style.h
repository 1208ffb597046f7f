#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

// The Qt styles Debian ships and users choose from, by the names
// QStyleFactory knows them under: Qt's own, those of adwaita-qt6 and Plasma's
// Breeze (kde-style-breeze, for Qt 6 from Debian 13 on), each tested only
// where a test machine has it.
inline const QList<QByteArray>& shippedStyles() {
    static const QList<QByteArray> styles{
        "Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrastInverse", "Breeze"};
    return styles;
}

// Why a test of a style that is not installed skips.
inline constexpr const char* kStyleMissing =
    "the style is not installed here (Debian: adwaita-qt6; Breeze for Qt 6: kde-style-breeze, "
    "from Debian 13 on)";

inline bool styleInstalled(const QByteArray& name) {
    return QStyleFactory::keys().contains(QString::fromLatin1(name), Qt::CaseInsensitive);
}

// Sets a style on the application for as long as it lives, then restores
// the one there was. An empty name leaves the style as it is.
class ApplicationStyle {
  public:
    explicit ApplicationStyle(const QByteArray& name) {
        if (!name.isEmpty()) {
            QApplication::setStyle(QString::fromLatin1(name));
        }
    }
    ~ApplicationStyle() { QApplication::setStyle(saved_); }
    ApplicationStyle(const ApplicationStyle&) = delete;
    ApplicationStyle& operator=(const ApplicationStyle&) = delete;

  private:
    const QString saved_ = QApplication::style()->name();
};
