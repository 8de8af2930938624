#include "frmdorvu.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The desktop matches the window to the installed entry by this name and
    // shows the entry's icon for it; on Wayland no other icon is shown.
    QGuiApplication::setDesktopFileName(QStringLiteral("veltdorvu"));
    frmdorvu form;
    form.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form.size(),
                                         form.screen()->availableGeometry()));
    form.show();
    return app.exec();
}
