// SPDX-License-Identifier: MIT
// Linked with the program's own main() into a test-only copy of it. On SIGUSR1 it writes what the
// windows hold, one "name value..." line each, to the file named by VELMORA_PROBE_REPORT: first
// to a side file, then renamed, so that a reader never sees half a report. The handler only
// writes a byte to a pipe; the report is made on the event loop, which so also shows it turns.
//
// The report also tells where every named control of the shown windows is, so that a test clicks
// a control by its name and no test keeps a coordinate of its own:
//   at.NAME X Y W H   the control's rectangle on the screen, in the screen's own pixels; NAME is
//                     the object name, a window's (Form1, Form2) being its client area
//   at.menubar ...    the menu bar; at.KEY for each menu's title in it, and for each item of a
//                     menu while that menu is open
//   menus KEY...      the menus' keys in the bar's order, left to right
//   items.KEY ITEM... the items' keys of the menu KEY, from the top down
#include "colourpanel.h"
#include "probehook.h"
#include "readingbox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <csignal>

namespace {

// A rectangle of a widget's own coordinates on the screen, in device pixels. Scaling leaves a
// screen's corner where it is and stretches what lies beyond it.
QByteArray placeOf(const QWidget *widget, const QRect &rect)
{
    const QRect global(widget->mapToGlobal(rect.topLeft()), rect.size());
    const QScreen *screen = widget->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const qreal ratio = widget->devicePixelRatioF();
    const QPoint corner = origin + (QPointF(global.topLeft() - origin) * ratio).toPoint();
    const QSize size = (QSizeF(global.size()) * ratio).toSize();
    return QByteArray::number(corner.x()) + ' ' + QByteArray::number(corner.y()) + ' '
           + QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height());
}

QByteArray placeLine(const QString &name, const QWidget *widget, const QRect &rect)
{
    return "at." + name.toUtf8() + ' ' + placeOf(widget, rect) + '\n';
}

// Every named control of every shown window, hidden ones too (the colour panel's sliders are
// reached for before the panel opens); Qt's own inner widgets are left out, and so are the menus,
// which are windows of their own and stand in the bar by their titles.
QByteArray places()
{
    QByteArray out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto *menu = qobject_cast<QMenu *>(top)) {
            for (QAction *action : menu->actions()) {
                if (!action->objectName().isEmpty())
                    out += placeLine(action->objectName(), menu, menu->actionGeometry(action));
            }
            continue;
        }
        if (!top->objectName().isEmpty())
            out += placeLine(top->objectName(), top, top->rect());
        for (const QWidget *widget : top->findChildren<QWidget *>()) {
            const QString name = widget->objectName();
            // A window's own controls only: the About window is a child of the main one.
            if (!name.isEmpty() && !name.startsWith(u"qt_") && widget->window() == top)
                out += placeLine(name, widget, widget->rect());
        }
        if (auto *bar = top->findChild<QMenuBar *>()) {
            out += placeLine(QStringLiteral("menubar"), bar, bar->rect());
            QByteArray keys = "menus";
            for (QAction *action : bar->actions()) {
                if (QMenu *menu = action->menu()) {
                    out += placeLine(menu->objectName(), bar, bar->actionGeometry(action));
                    keys += ' ' + menu->objectName().toUtf8();
                    QByteArray items = "items." + menu->objectName().toUtf8();
                    for (const QAction *item : menu->actions())
                        items += ' ' + item->objectName().toUtf8();
                    out += items + '\n';
                }
            }
            out += keys + '\n';
        }
    }
    return out;
}

QByteArray state()
{
    QByteArray out;
    QWidget *window = probe::mainWindow();
    if (!window)
        return "window none\n";
    const auto *toggle = window->findChild<QPushButton *>(QStringLiteral("label1"));
    const auto *panel = window->findChild<QFrame *>(QStringLiteral("Frame1"));
    const auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    if (!toggle || !panel || !text)
        return "window incomplete\n";
    const QString caption = toggle->text();
    out += "caption ";
    out += caption == ColourPanel::hiddenCaption  ? "hidden"
           : caption == ColourPanel::shownCaption ? "shown"
                                                  : "other:" + caption.toUtf8();
    out += "\npanel ";
    out += panel->isVisibleTo(window) ? "shown" : "hidden";
    out += "\nsliders";
    for (const char *name : {"HScroll1", "HScroll2", "HScroll3"}) {
        const auto *bar = window->findChild<QScrollBar *>(QString::fromLatin1(name));
        out += ' ' + (bar ? QByteArray::number(bar->value()) : QByteArray("none"));
    }
    out += "\nsize " + QByteArray::number(text->font().pointSizeF());
    out += "\nrange " + QByteArray::number(ReadingBox::smallestSize) + ' ' + QByteArray::number(ReadingBox::largestSize);
    out += "\nmodal ";
    const QWidget *modal = QApplication::activeModalWidget();
    out += modal ? modal->objectName().toUtf8() : QByteArray("none");
    out += "\ncharacters " + QByteArray::number(text->document()->characterCount()) + '\n';
    return out;
}

QByteArray report()
{
    return state() + places();
}

void writeReport()
{
    QSaveFile file(qEnvironmentVariable("VELMORA_PROBE_REPORT"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(report());
        file.commit();
    }
}

void installProbe()
{
    if (!qEnvironmentVariableIsEmpty("VELMORA_PROBE_REPORT"))
        probe::onSignal(SIGUSR1, writeReport);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
