#pragma once

#include <fontconfig/fontconfig.h>

#include <QByteArray>

#include "platform/qt/fonts/FontRendering.h"

namespace qh::host {

// The settings `config` gives each of its application fonts (some 16 ms on a Debian desktop:
// a substitution and a preparation per face and size), with its fingerprint. `appFaces`: the
// application fonts' fingerprint (FontRegistry::Fingerprint).
FontRendering SurveyFontRendering(FcConfig* config, const QByteArray& appFaces = {});

// What the settings depend on, short of parsing the configuration: on the system's side
// fontconfig's version, the environment it reads, and the name, size and time of every file
// and folder it loaded and of the user's usual configuration files, there or not; on the
// program's, its version and its faces (each one's family and weight, and `appFaces`).
QByteArray FontRenderingFingerprint(FcConfig* config, const QByteArray& appFaces = {});

}  // namespace qh::host
