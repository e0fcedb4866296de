/*
 * Writes surveyed settings out as a fontconfig configuration, one match block per run, in the
 * runs' order. A block applies when family, weight and pixel size all fit, and then assigns the
 * settings that were decided. A rendering without runs gives a configuration with no rules.
 */
#include "platform/qt/fonts/FontRenderingRules.h"

#include <fontconfig/fontconfig.h>

#include <QString>

namespace qh::host {
namespace {

QByteArray Escaped(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().toUtf8();
}

}  // namespace

QByteArray FontRenderingRules(const FontRendering& rendering) {
  QByteArray xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const FontRendering::Run& run : rendering.Runs()) {
    xml += "<match target=\"font\">\n";
    xml += "<test name=\"family\"><string>" + Escaped(run.family) + "</string></test>\n";
    xml += "<test name=\"weight\"><double>" + QByteArray::number(run.weight) + "</double></test>\n";
    // Runs hold whole sizes, but a font's size may be fractional: a run from 10 to 12 takes 9.5 up
    // to, not including, 12.5, where a run from 13 begins.
    xml += "<test name=\"pixelsize\" compare=\"more_eq\"><double>" +
           QByteArray::number(run.fromSize - 0.5) + "</double></test>\n";
    xml += "<test name=\"pixelsize\" compare=\"less\"><double>" +
           QByteArray::number(run.toSize + 0.5) + "</double></test>\n";
    const FontRendering::Settings& s = run.settings;
    const auto edit = [&xml](const char* name, int value, bool boolean) {
      // -1 is undecided: no edit is written, and the value the font already has stays.
      if (value < 0) return;
      xml += QByteArray("<edit name=\"") + name + "\" mode=\"assign\">";
      if (boolean) {
        xml += value != 0 ? "<bool>true</bool>" : "<bool>false</bool>";
      } else {
        xml += "<int>" + QByteArray::number(value) + "</int>";
      }
      xml += "</edit>\n";
    };
    edit(FC_HINTING, s.hinting, true);
    edit(FC_HINT_STYLE, s.hintStyle, false);
    edit(FC_AUTOHINT, s.autohint, true);
    edit(FC_ANTIALIAS, s.antialias, true);
    edit(FC_RGBA, s.rgba, false);
    edit(FC_LCD_FILTER, s.lcdFilter, false);
    xml += "</match>\n";
  }
  xml += "</fontconfig>\n";
  return xml;
}

}  // namespace qh::host
