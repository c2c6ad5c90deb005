#pragma once
// The optional settings file kelvora.ini in the program's folder. Only its first two lines are
// read: the site marker "tianjin" on line 1 or line 2 lowers the quota of category II housing.

#include <QString>

namespace supply {

// <program folder>/kelvora.ini
QString settingsFilePath();

// Whether the settings text carries the site marker as line 1 or line 2, exactly (same case,
// no blanks). Lines end in CR LF, LF or CR; a leading byte-order mark is not part of line 1.
bool hasSiteMarker(const QString& settingsText);

// Reads the settings file; a missing or unreadable file quietly means no marker.
bool siteMarkerPresent();

}  // namespace supply
