// SPDX-License-Identifier: MIT
// Build-time tool: writes the menu bar's captions, as the catalogue gives them, into a header that
// the form yardstick compiles in, so that it shows the same menus without linking the catalogue.
//   bench_menucaptions <output header>
#include "catalogue.h"

#include <QFile>
#include <QTextStream>

namespace {

// A UTF-16 literal that any compiler reads alike: ASCII as is, the rest as \u escapes.
QString literal(const QString &text)
{
    QString out = QStringLiteral("u\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + u'"';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&file);
    out << "// Generated at build time from the catalogue by bench_menucaptions; not to be edited.\n"
           "#pragma once\n\n#include <string_view>\n\n"
           "struct FormMenu {\n    std::u16string_view title;\n    int first; // index of its first item\n"
           "    int count;\n};\n\n";
    QStringList items;
    QStringList menus;
    for (const catalogue::Category &category : catalogue::Categories()) {
        const QList<catalogue::Topic> topics = catalogue::TopicsOf(category.key);
        menus << QStringLiteral("    {%1, %2, %3},\n").arg(literal(category.caption)).arg(items.size()).arg(topics.size());
        for (const catalogue::Topic &topic : topics)
            items << QStringLiteral("    %1,\n").arg(literal(topic.caption));
    }
    out << "inline constexpr FormMenu formMenus[] = {\n" << menus.join(QString()) << "};\n\n"
        << "inline constexpr std::u16string_view formMenuItems[] = {\n" << items.join(QString()) << "};\n";
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
