// SPDX-License-Identifier: MIT
// The yardstick of what the toolkit itself costs to show our main window: the same form, built
// from the same .ui, with the same menus and the same entries in the two lists, and nothing else
// of the program (no catalogue, identity, style logic or platform). The menu captions are the
// catalogue's, written into a header at build time.
#include "firstframe.h"
#include "formcaptions.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QMenuBar>

namespace {

QString view(std::u16string_view text)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

// Fills a box as the program does, leaving its caption in the field.
void fill(QComboBox *box, const QStringList &entries)
{
    const QString caption = box->currentText();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(caption);
}

} // namespace

int main(int argc, char *argv[])
{
    preventBusAutolaunch(); // started as the program starts
    QApplication app(argc, argv);
    FirstFrame report(argc > 1 ? argv[1] : "0");
    useTheProgramsFace();

    QMainWindow window;
    window.setLayoutDirection(Qt::LeftToRight);
    Ui::Form1 form;
    form.setupUi(&window);
    QMenuBar *bar = window.menuBar();
    for (const FormMenu &entry : formMenus) {
        QMenu *menu = bar->addMenu(view(entry.title));
        menu->setLayoutDirection(Qt::RightToLeft);
        for (int i = entry.first; i < entry.first + entry.count; ++i)
            menu->addAction(view(formMenuItems[i]));
    }
    QStringList sizes;
    for (int points = 6; points <= 40; ++points)
        sizes << QString::number(points);
    fill(form.Combo1, sizes);
    fill(form.Combo2, QFontDatabase::families());

    // The program's client size and placement.
    form.centralwidget->setFixedSize(734, 345);
    window.setGeometry(QRect(QPoint(34, 134), window.sizeHint()));
    window.setFixedSize(window.sizeHint());
    form.Text1->setFocus();
    window.show();
    return app.exec();
}
