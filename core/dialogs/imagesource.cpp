// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs/imagesource.h"

#include <QRegularExpression>
#include <cmath>

QString BorderSpinner::borderText(int value) {
    return QString::number(Bottom - value);
}

BorderCheck checkBorder(const QString &text) {
    // A plain decimal and nothing else: no exponent, no hexadecimal, no "inf", and no blanks,
    // which would end up inside the tag.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(text).hasMatch())
        return {QStringLiteral("0"), true};
    const double value = text.toDouble();
    if (value > 10)
        return {QStringLiteral("10"), false};
    if (value < 0)
        return {QStringLiteral("0"), false};
    return {};
}

QString imageSourceTag(MarkupStyle style, const QString &src, const QString &alt,
                       const QString &border) {
    QString tag = startTagOpen(style, u"img") + attribute(style, u"src", src);
    if (!alt.isEmpty())
        tag += attribute(style, u"alt", alt);
    if (!border.isEmpty())
        tag += attribute(style, u"border", border);
    return tag + QLatin1Char('>');
}
