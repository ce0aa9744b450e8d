// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/sourcecolors.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor &a, const QColor &b, double share) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

// A colour of the hue, moved away from the base's lightness until it reads well on it.
QColor readable(int hue, double saturation, const QColor &base, bool dark) {
    double lightness = dark ? 0.72 : 0.36;
    QColor colour = QColor::fromHslF(hue / 360.0f, float(saturation), float(lightness));
    while (contrastRatio(colour, base) < 4.5 && lightness > 0.0 && lightness < 1.0) {
        lightness += dark ? 0.03 : -0.03;
        colour = QColor::fromHslF(hue / 360.0f, float(saturation),
                                  float(std::clamp(lightness, 0.0, 1.0)));
    }
    return colour;
}

struct Hue {
    SpanKind kind;
    int hue;
    double saturation;
};
// Blue tags, purple names, brown values and strings, green comments, amber entities.
constexpr Hue Hues[] = {
    {SpanKind::Bracket, 210, 0.25},       {SpanKind::TagName, 215, 0.80},
    {SpanKind::AttributeName, 285, 0.55}, {SpanKind::AttributeValue, 20, 0.80},
    {SpanKind::Comment, 120, 0.35},       {SpanKind::Entity, 40, 0.90},
    {SpanKind::Doctype, 0, 0.0},          {SpanKind::ScriptKeyword, 250, 0.65},
    {SpanKind::ScriptString, 20, 0.80},   {SpanKind::ScriptComment, 120, 0.35},
    {SpanKind::StyleKeyword, 250, 0.65},  {SpanKind::StyleProperty, 285, 0.55},
    {SpanKind::StyleString, 20, 0.80},    {SpanKind::StyleComment, 120, 0.35},
};

} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

SourceColors::SourceColors(const QPalette &palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    dark = luminance(base) < luminance(text);
    kind.fill(text); // the plain code of SCRIPT and STYLE blocks
    for (const Hue &h : Hues)
        kind[size_t(h.kind)] = readable(h.hue, h.saturation, base, dark);
    codeBackground = mix(base, QColor::fromHslF(200 / 360.0f, 0.6f, 0.5f), dark ? 0.10 : 0.06);
    const QColor highlight = palette.color(QPalette::Highlight);
    currentLine = mix(base, highlight, dark ? 0.18 : 0.10);
    matchingTag = mix(base, highlight, dark ? 0.45 : 0.30);
    marginBackground = mix(base, text, 0.05);
    marginNumber = mix(text, base, 0.45);
    marginCurrentNumber = text;
    // Red and amber, told apart by hue and by lightness, each as readable on the base (and so
    // on the margin, barely off it) as the text's colours.
    problemError = readable(0, 0.85, base, dark);
    problemWarning = readable(38, 0.95, base, dark);
}
