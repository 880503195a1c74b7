// SPDX-License-Identifier: MIT
#include "fontcontrols.h"

#include "platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

FontControls::FontControls(const Widgets &widgets, Platform &platform, QObject *parent)
    : QObject(parent), w(widgets), platform(platform)
{
    // An editable box hands the focus to its field, which is what a screen reader then names.
    for (QComboBox *box : {w.size, w.family})
        box->lineEdit()->setAccessibleName(box->accessibleName());

    // Only the user's picks and edits apply; text the program puts in a field applies nothing.
    connect(w.size, &QComboBox::textActivated, this, &FontControls::applySize);
    connect(w.size->lineEdit(), &QLineEdit::textEdited, this, &FontControls::applySize);
    connect(w.family, &QComboBox::textActivated, this, &FontControls::applyFamily);
    connect(w.family->lineEdit(), &QLineEdit::textEdited, this, &FontControls::applyFamily);

    // A flag is on only with the tick itself; a part-filled box, which only the program can set, is off.
    const auto ticked = [](const QCheckBox *box) { return box->checkState() == Qt::Checked; };
    connect(w.bold, &QCheckBox::toggled, this, [=, this] { emit boldChanged(ticked(w.bold)); });
    connect(w.italic, &QCheckBox::toggled, this, [=, this] { emit italicChanged(ticked(w.italic)); });
    connect(w.underline, &QCheckBox::toggled, this, [=, this] { emit underlineChanged(ticked(w.underline)); });
    connect(w.reset, &QPushButton::clicked, this, &FontControls::resetStyle);
}

void FontControls::load()
{
    const QString sizeCaption = w.size->currentText();
    const QString familyCaption = w.family->currentText();
    QStringList sizes;
    for (int points = 6; points <= 40; ++points)
        sizes << QString::number(points);
    w.size->addItems(sizes);
    // A name that cannot be an entry is skipped; the rest keep the system's order, duplicates too.
    QStringList families = platform.fontFamilies();
    families.removeAll(QString());
    w.family->addItems(families);
    // A filled box selects its first entry; with no selection, picking that entry still counts.
    for (auto [box, caption] : {std::pair{w.size, sizeCaption}, std::pair{w.family, familyCaption}}) {
        box->setCurrentIndex(-1);
        box->setEditText(caption);
    }
}

std::optional<float> FontControls::readSize(const QString &text)
{
    QString plain = text.trimmed();
    bool digits = false;
    bool point = false;
    for (QChar &c : plain) {
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QChar(u'0' + (c.unicode() - 0x0660));
        else if (c == QChar(0x066B))
            c = u'.';
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    return plain.toFloat();
}

void FontControls::applySize(const QString &text)
{
    if (const auto points = readSize(text))
        emit sizeChosen(*points);
}

void FontControls::applyFamily(const QString &text)
{
    emit familyChosen(text);
}

void FontControls::resetStyle()
{
    emit resetRequested();
    for (QCheckBox *box : {w.bold, w.italic, w.underline})
        box->setChecked(false);
}

void FontControls::setCovered(bool covered)
{
    // What lies under the colour panel can be neither seen nor reached, by Tab or otherwise.
    for (QWidget *control : std::initializer_list<QWidget *>{w.size, w.family, w.bold, w.italic, w.underline})
        control->setHidden(covered);
}
