// SPDX-License-Identifier: MIT
#include "catalogue.h"
#include "table.h"

#include <QFile>

#include <algorithm>

namespace catalogue {

using detail::categoryRows;
using detail::topicRows;

namespace {

QString toQString(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

const detail::TopicRow *findRow(QStringView key)
{
    const auto it = std::find_if(topicRows.begin(), topicRows.end(), [key](const detail::TopicRow &row) {
        return QStringView(row.key.data(), qsizetype(row.key.size())) == key;
    });
    return it == topicRows.end() ? nullptr : &*it;
}

} // namespace

QList<Category> Categories()
{
    QList<Category> result;
    result.reserve(qsizetype(categoryRows.size()));
    for (const auto &row : categoryRows) {
        const auto count = std::count_if(topicRows.begin(), topicRows.end(),
                                         [&row](const detail::TopicRow &t) { return t.category == row.key; });
        result.append({toQString(row.key), toQString(row.caption), int(count)});
    }
    return result;
}

QList<Topic> TopicsOf(QStringView categoryKey)
{
    QList<Topic> result;
    for (const auto &row : topicRows) {
        if (QStringView(row.category.data(), qsizetype(row.category.size())) == categoryKey)
            result.append({toQString(row.key), toQString(row.caption)});
    }
    return result;
}

std::optional<TopicPlace> FindTopic(QStringView topicKey)
{
    const detail::TopicRow *row = findRow(topicKey);
    if (!row)
        return std::nullopt;
    const auto position = std::count_if(topicRows.data(), row + 1,
                                        [row](const detail::TopicRow &t) { return t.category == row->category; });
    return TopicPlace{toQString(row->caption), toQString(row->category), int(position)};
}

std::optional<Composition> CompositionOf(QStringView topicKey)
{
    const detail::TopicRow *row = findRow(topicKey);
    if (!row)
        return std::nullopt;
    Composition c;
    for (const auto &name : row->texts) {
        if (!name.empty())
            c.texts.append(toQString(name));
    }
    if (c.texts.size() > 1)
        c.kind = Kind::Pieces;
    else if (c.texts.front().startsWith(u"Text"))
        c.kind = Kind::LongSegment;
    return c;
}

std::optional<QString> BuiltInText(QStringView name)
{
    QFile file(QStringLiteral(":/texts/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> TopicText(QStringView topicKey)
{
    const auto composition = CompositionOf(topicKey);
    if (!composition)
        return std::nullopt;
    QString text;
    for (qsizetype i = 0; i < composition->texts.size(); ++i) {
        const auto piece = BuiltInText(composition->texts.at(i));
        if (!piece)
            return std::nullopt;
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += *piece;
    }
    return text;
}

} // namespace catalogue
