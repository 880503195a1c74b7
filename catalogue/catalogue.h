// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace catalogue {

struct Category {
    QString key;
    QString caption;
    int topicCount = 0;
};

struct Topic {
    QString key;
    QString caption;
};

struct TopicPlace {
    QString caption;
    QString category;
    int position = 0; // counted from 1 within the category
};

enum class Kind { OnePiece, LongSegment, Pieces };

struct Composition {
    Kind kind = Kind::OnePiece;
    QStringList texts; // built-in text names, in the order they are joined
};

QList<Category> Categories();
QList<Topic> TopicsOf(QStringView categoryKey);
std::optional<TopicPlace> FindTopic(QStringView topicKey);

std::optional<Composition> CompositionOf(QStringView topicKey);
// One built-in text by name ("q2-3", "Text17", "edres"); nothing if the program carries none.
std::optional<QString> BuiltInText(QStringView name);
// The interpretation text of a topic: its built-in texts joined by CR LF. Nothing for an
// unknown key, or while one of its texts is missing from the build.
std::optional<QString> TopicText(QStringView topicKey);

} // namespace catalogue
