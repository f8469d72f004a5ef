#pragma once

// The text that the plug-in's compiled-in catalogue of one language holds for a message, looked up
// in that catalogue alone: empty when it has no entry. `n` >= 0 picks a plural form and fills %n,
// as the editors' tr(..., n) does.

#include <QByteArray>
#include <QString>
#include <QTranslator>

inline QString catalogueText(const QString& language, const QString& context, const QString& source,
                             const QString& comment = QString(), int n = -1)
{
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/lumet_translations/vantixlumettrove_") + language))
        return QStringLiteral("<no catalogue for %1>").arg(language);
    const QByteArray c = context.toUtf8();
    const QByteArray s = source.toUtf8();
    const QByteArray d = comment.toUtf8();
    QString text = translator.translate(c.constData(), s.constData(), comment.isEmpty() ? nullptr : d.constData(), n);
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}
